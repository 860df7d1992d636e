/*
 * Plays the army group's screens as leader, member and outsider, from the lists and donations to
 * upgrades and a day of city war. GroupGame opens the screen on construction, and tests that need
 * the time before that use a plain Game. Where the moment between request and answer matters, the
 * sandbox's reply is muted and a message with chosen figures is pushed in its place. Checks look
 * at three places: the texts on the stage, the requests sent, and the sandbox's own world.
 */
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "sandbox/game/groups.h"
#include "screens/group/common/group_rules.h"
#include "screens/group/info/group_event_list.h"
#include "screens/main/guide/guide_arrow.h"
#include "shell/bundle.h"
#include "stage/controls/bar.h"
#include "tests/journeys/activities.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

using namespace CProtocol;

/// A game with the army group's screen open.
struct GroupGame : Game {
    // The base class has to be built first, since openGroup taps a button of the running game's
    // main screen.
    explicit GroupGame(Account account, const GameOptions& options = {}) : Game(account, options) { openGroup(); }

    // The same button leads to ArmyGroup for a member and to NewArmyGroup for a player without a
    // group.
    void openGroup() { tap("MainUI/_tubiao7"); }

    /// Logs in again at a later time of day, and turns to the city war.
    void returnAt(const QString& time) {
        // The clock is moved before logging out, so that the new login finds the later time
        // already in force.
        command("/clock " + time);
        logOut();
        signIn(player().account);
        enterGame();
        openGroup();
        tap("ArmyGroup/_label2");
    }

    /// Gives the notice and waits for it to go.
    QString takeNotice() {
        // The text is read before the wait, because the notice is gone after it. The wait also
        // keeps this notice from being taken for the next one.
        const QString text = noticeText();
        wait(2s);
        return text;
    }

    bool isEnabled(const QString& path) const { return get(path).isEnabled(); }
    // Needs a player who is in a group, since the result of the search is dereferenced at once. It
    // is looked up anew on each call, so it follows a change of group.
    velbor::sandbox::Group& group() { return *sandbox.world.state<velbor::sandbox::Groups>().find(player().groupId); }
};

// For use as a prepare callback, so that the client logs in without a group. Founding one leaves
// 50,000 of this copper, so the price is 200,000.
void makeOutsider(sandbox::Player& player) {
    player.groupId = sandbox::Player::noGroup;
    player.groupName.clear();
    player.copper = 250'000;
}

TEST(Group, AListOfTheGroupOpenedWhileItsPageIsLateSaysThatItWaitsAndShowsNoPageCountBeforeItsFirstPage) {
    // One list to try: the link that opens it, its dialog, the message whose reply is held back,
    // and the first row that a filled page shows.
    struct Case {
        const char* button;
        QString dialog;
        int replyId;
        const char* firstLine;
    };
    // One game serves the three lists, so each pass has to end with its reply released and its
    // dialog closed.
    GroupGame game{Account::veteran};
    const Bundle common{"common"};
    for (const Case& list : {Case{"_infoPanel/_mems", "memListDialog", GET_CORPS_USER, "_mem0"},
             Case{"_infoPanel/_accept", "acceptDialog", USER_OPEN_CORPS_REQUEST, "_apply0"},
             Case{"_infoPanel/_donate", "donateDialog", MSG_HIT_GX_BUTTON, "_donateInfo0"}}) {
        SCOPED_TRACE(list.dialog.toStdString());
        const QString word = list.dialog + "/wait/word";
        // Checks the sign and its wording, then that nothing suggests a page has come: no pager,
        // no note of an empty list, no first row. The rows of the three dialogs are tried in each
        // of them, which saves a case of its own for each list.
        const auto expectWaiting = [&](const char* key) {
            EXPECT_TRUE(game.shows(list.dialog + "/wait"));
            EXPECT_EQ(game.textOf(word), common(key));
            for (const char* count : {"/_pageControl", "/emptyNote", "/_mem0", "/_apply0", "/_donateInfo0"})
                EXPECT_FALSE(game.shows(list.dialog + count)) << count;
        };
        game.sandbox.server.mute(list.replyId);
        game.tap(list.button);
        game.wait(1s);
        expectWaiting("waitingForAnswer");
        if (list.replyId != USER_OPEN_CORPS_REQUEST)
            game.shot("group/" + list.dialog + "_waiting");
        // With the second above this makes 40 seconds without a reply, by which time the wording
        // must have changed.
        game.wait(39s);
        expectWaiting("noAnswer");

        // Closed and opened again, it asks again, and waits afresh.
        game.tap(list.dialog + "/closeBtn");
        game.tap(list.button);
        game.wait(1s);
        expectWaiting("waitingForAnswer");
        game.sandbox.server.release(list.replyId);
        game.settle();
        EXPECT_FALSE(game.shows(list.dialog + "/wait"));
        EXPECT_TRUE(game.shows(list.dialog + "/_pageControl"));
        EXPECT_TRUE(game.shows(list.dialog + "/" + list.firstLine));
        game.tap(list.dialog + "/closeBtn");

        // Once a page has come, an opening shows it, and its pager, until the next.
        game.sandbox.server.mute(list.replyId);
        game.tap(list.button);
        game.wait(1s);
        // The old page stays under the sign, so an opening after the first shows rows and the
        // waiting text together.
        EXPECT_EQ(game.textOf(word), common("waitingForAnswer"));
        EXPECT_TRUE(game.shows(list.dialog + "/_pageControl"));
        EXPECT_TRUE(game.shows(list.dialog + "/" + list.firstLine));
        game.sandbox.server.release(list.replyId);
        game.settle();
        EXPECT_FALSE(game.shows(list.dialog + "/wait"));
        game.tap(list.dialog + "/closeBtn");
    }
}

TEST(Group, AListOfTheGroupAsksAgainOverAConnectionMadeAgainWhileItWaitsButNotOnceClosed) {
    struct Case {
        const char* button;
        QString dialog;
        int replyId;
    };
    GroupGame game{Account::veteran};
    for (const Case& list : {Case{"_infoPanel/_mems", "memListDialog", GET_CORPS_USER},
             Case{"_infoPanel/_accept", "acceptDialog", USER_OPEN_CORPS_REQUEST},
             Case{"_infoPanel/_donate", "donateDialog", MSG_HIT_GX_BUTTON}}) {
        SCOPED_TRACE(list.dialog.toStdString());
        // The reply has to be missing when the connection goes, or the dialog would have nothing
        // left to ask for.
        game.sandbox.server.mute(list.replyId);
        game.tap(list.button);
        game.wait(1s);
        EXPECT_EQ(askedOverAConnectionMadeAgain(game, list.replyId), 1u) << "the answer was lost with the connection";

        // The reply is still muted, so it is the closing that ends the wait and not an answer.
        game.tap(list.dialog + "/closeBtn");
        EXPECT_EQ(askedOverAConnectionMadeAgain(game, list.replyId), 0u) << "closed, it asks nothing";
        // Late answers arrive here, before the next list is opened.
        game.sandbox.server.release(list.replyId);
        game.settle();
    }
}

TEST(Group, DonationsThatAwaitTheirFiguresAndAListAskForBothOverAConnectionMadeAgainAndShowThemOnceTheyCome) {
    GroupGame game{Account::veteran};
    game.sandbox.server.mute(MSG_HIT_GX_BUTTON);
    game.sandbox.server.mute(MSG_HIT_GX_HISTORY);
    game.tap("_infoPanel/_donate");
    // The dialog now waits for two replies: the figures asked for on opening, and the list asked
    // for by this tap.
    game.tap("donateDialog/_totalBut");
    game.wait(1s);
    EXPECT_EQ(askedOverAConnectionMadeAgain(game, MSG_HIT_GX_BUTTON), 1u) << "the figures asked for first";
    EXPECT_EQ(game.requests(MSG_HIT_GX_HISTORY).size(), 1u) << "the list asked for after them";

    // The replies are let through one at a time, because the first must not take the sign away for
    // both.
    game.sandbox.server.release(MSG_HIT_GX_BUTTON);
    game.settle();
    EXPECT_TRUE(game.shows("donateDialog/wait")) << "the list is still awaited";
    game.sandbox.server.release(MSG_HIT_GX_HISTORY);
    game.settle();
    EXPECT_FALSE(game.shows("donateDialog/wait"));
    // Kept to compare with an opening that nothing disturbs: what is shown after the lost
    // connection must be the same.
    const QStringList shown = game.textsOf("donateDialog");

    game.tap("donateDialog/closeBtn");
    game.tap("_infoPanel/_donate");
    game.tap("donateDialog/_totalBut");
    EXPECT_EQ(game.textsOf("donateDialog"), shown) << "the figures and the list as the server gives them";
}

TEST(Group, TheLeaderManagesTheMembersAndHandsTheGroupOver) {
    GroupGame game{Account::veteran};
    EXPECT_EQ(game.textOf("_infoPanel/_members"), "7/34");
    EXPECT_FALSE(game.shows("_infoPanel/_quit"));
    game.shot("group/leader");

    game.tap("_infoPanel/_accept");
    game.shot("group/applications");
    game.tap("acceptDialog/_apply0/_acceptBut");
    game.tap("acceptDialog/_apply1/_refuseBut");
    // The answered rows go, but the others do not move up: the third applicant is still _apply2
    // and keeps the number 3.
    EXPECT_FALSE(game.shows("acceptDialog/_apply0"));
    EXPECT_EQ(game.textOf("acceptDialog/_apply2/_num"), "3");
    game.tap("acceptDialog/closeBtn");

    game.tap("_infoPanel/_invite");
    // Sent with no name typed. The single request found below shows that this tap sent nothing.
    game.tap("inviteDialog/_sure");
    game.type("inviteDialog/_name", "杜鹃");
    game.shot("group/invitation");
    game.tap("inviteDialog/_sure");
    EXPECT_THAT(game.requests(MSG_INVATE_JOIN_CORPS), ElementsAre(json(R"({"name": "杜鹃", "cid": 1})")));
    game.tap("question/button0");

    game.tap("_infoPanel/_mems");
    // The accepted applicant and the invited player are in the list, and the refused applicant is
    // not.
    EXPECT_THAT(game.textsOf("memListDialog"), AllOf(Contains("邓长河"), Contains("杜鹃"), Not(Contains("袁紫苏"))));
    game.shot("group/members");
    game.tap("memListDialog/_mem2/_kickOut");
    EXPECT_EQ(game.takeNotice(), "你已将郭守义开除");
    // Asks the sandbox's world, so the notice alone does not pass for the deed.
    EXPECT_EQ(game.sandbox.world.findPlayer("郭守义")->groupId, sandbox::Player::noGroup);
    game.tap("memListDialog/closeBtn");

    game.tap("_infoPanel/_demise");
    // The choice begins on the leader, so confirming at once is refused. The second entry of the
    // list below is another member.
    game.tap("demiseDialog/_sure");
    EXPECT_EQ(game.takeNotice(), "不能把军团转让给自己。");
    game.tap("demiseDialog/_nameList");
    game.tap("dropDownList/item1");
    game.shot("group/hand_over");
    game.tap("demiseDialog/_sure");
    EXPECT_FALSE(game.shows("ArmyGroup"));
    game.wait(2s);
    // Handing over closes the screen. Opened again, it is filled for someone who no longer leads,
    // so the link to hand over is gone.
    game.openGroup();
    EXPECT_EQ(game.textOf("_infoPanel/_leader"), "江映雪");
    EXPECT_FALSE(game.shows("_infoPanel/_demise"));
}

TEST(Group, AKickShowsDoneOnlyWhenTheServerHasDoneIt) {
    GroupGame game{Account::veteran};
    game.tap("_infoPanel/_mems");
    // The rest relies on row 0 being the leader's own, the one the server refuses to remove.
    ASSERT_EQ(game.textOf("memListDialog/_mem0/_name"), game.player().name);

    // The leader's own row keeps its link; the server refuses, and the row stays.
    game.tap("memListDialog/_mem0/_kickOut");
    EXPECT_THAT(game.textsOf("question"), Contains("不能开除这名成员"));
    game.tap("question/button0");
    EXPECT_EQ(game.noticeText(), "");
    EXPECT_TRUE(game.shows("memListDialog/_mem0"));

    // With the reply held back, the row must stay and no notice may come: a tap is not yet a kick.
    game.sandbox.server.mute(MSG_BAND_CORPS_USR);
    game.tap("memListDialog/_mem2/_kickOut");
    EXPECT_TRUE(game.shows("memListDialog/_mem2"));
    EXPECT_EQ(game.noticeText(), "");

    // The answer carries a uid and no name, so the name in the notice has to come from the
    // client's own list.
    game.push(MSG_BAND_CORPS_USR, Value::object({{"uid", game.sandbox.world.findPlayer("郭守义")->id}}));
    EXPECT_FALSE(game.shows("memListDialog/_mem2"));
    EXPECT_EQ(game.takeNotice(), "你已将郭守义开除");
}

TEST(Group, TheTextThatWasSentIsStoredAndShownAsTyped) {
    GroupGame game{Account::veteran};
    const QString announcement = game.textOf("_infoPanel/_announce");
    game.sandbox.server.mute(MSG_CHANGE_CORPS_DESC);
    game.tap("_infoPanel/_changeIntro");
    game.type("editor/_input", "<b>欢迎</b>");
    game.tap("editor/_change");
    // Opens the editor for the other text while the first reply is awaited. The reply must go to
    // the introduction that was sent, not to the announcement now being edited.
    game.tap("_infoPanel/_changeAn");
    game.shot("group/editor");

    // A flag of 0 leaves the old text, and 1 puts in the new one. The tags must appear as
    // characters and not as bold type.
    game.push(MSG_CHANGE_CORPS_DESC, R"({"flag": 0})");
    EXPECT_NE(game.textOf("_infoPanel/_intro"), "<b>欢迎</b>");
    game.push(MSG_CHANGE_CORPS_DESC, R"({"flag": 1})");
    EXPECT_EQ(game.textOf("_infoPanel/_intro"), "<b>欢迎</b>");
    EXPECT_EQ(game.textOf("_infoPanel/_announce"), announcement);
}

TEST(Group, AnUpgradeIsPaidOnceAndFinishesOnce) {
    GroupGame game{Account::veteran};
    game.tap("_infoPanel/_upgrade");
    game.shot("group/upgrade");
    // An upgrade message without a body is a refusal: it brings a notice, and the 5400 stay
    // unspent.
    game.push(MSG_UP_CORPS_LV);
    EXPECT_EQ(game.takeNotice(), "军团现在无法升级。");
    EXPECT_EQ(game.textOf("_infoPanel/_build"), "5400");

    game.tap("upgradeDialog/_upgrade");
    EXPECT_EQ(game.lastRequest(MSG_UP_CORPS_LV), json(R"({"cid": 1, "inf": [3000, 0]})"));
    // 5400 less the price of 3000.
    EXPECT_EQ(game.textOf("_infoPanel/_build"), "2400");
    game.wait(2s);
    game.shot("group/upgrading");
    game.tap("_infoPanel/_speedup");
    EXPECT_TRUE(game.shows("speedup"));
    game.push(MSG_SPEED_UP_CORPS, R"({"left": 2})");
    game.wait(1s);
    // The speed-up ends the upgrade with a second still to run, so the level must rise here and
    // not at the tick.
    game.push(MSG_SPEED_UP_CORPS, R"({"left": 0})");
    EXPECT_EQ(game.textOf("_infoPanel/_level"), "4");
    // The figures in this test fit two more places a level: 34 at level 3, 36 at level 4, 46 at
    // level 9 and 48 at level 10.
    EXPECT_EQ(game.textOf("_infoPanel/_members"), "7/36") << "a speed-up that ends it writes the member line anew";
    EXPECT_TRUE(game.shows("_infoPanel/_upgrade"));
    game.wait(2s);
    game.push(MSG_SPEED_UP_CORPS, R"({"left": 0})");
    EXPECT_EQ(game.textOf("_infoPanel/_level"), "4") << "it ends once";

    // A fill shows the countdown's text and bar as they were, and the next tick gives them their values.
    const auto& bar = game.get<Bar>("_infoPanel/_upgradeShow");
    // The message gives 50 seconds left of 99, and the fourth entry of inf is the level, here 9.
    game.push(MSG_GET_CORPS, R"({"flag": 1, "time": [50, 99], "inf": [1, "鹰", 1, 9, 0, "赵铁军", 7, 0, 0, "", ""]})");
    EXPECT_TRUE(game.shows("_infoPanel/_leftTime"));
    EXPECT_EQ(bar.filledWidth(), 0);
    game.wait(1s);
    EXPECT_EQ(bar.filledWidth(), 125) << "49 of 99 seconds, in whole pixels";
    EXPECT_EQ(game.textOf("_infoPanel/_leftTime"), upgradeTimeText(49));
    // This changes the seconds left and not the total of 99. The bar waits for the next tick, as
    // it does after a fill.
    game.push(MSG_SPEED_UP_CORPS, R"({"left": 30})");
    EXPECT_EQ(bar.filledWidth(), 125);
    game.wait(1s);
    // The bar shows the time that is left and so shrinks: 29 of 99 seconds give 74 pixels, at the
    // same 2.55 a second that made 125 of 49.
    EXPECT_EQ(bar.filledWidth(), 74);
    game.push(MSG_SPEED_UP_CORPS, R"({"left": 0})");
    EXPECT_EQ(game.textOf("_infoPanel/_members"), "7/48");
    EXPECT_TRUE(game.shows("_infoPanel/_upgrade")) << "this road makes no test of level 10";

    // The countdown that brings the group to level 10 hides the button and leaves the member line for the next fill.
    game.push(MSG_GET_CORPS, R"({"flag": 1, "time": [2, 2], "inf": [1, "鹰", 1, 9, 0, "赵铁军", 7, 0, 0, "", ""]})");
    EXPECT_EQ(game.textOf("_infoPanel/_members"), "7/46");
    game.wait(2s);
    EXPECT_EQ(game.textOf("_infoPanel/_level"), "10");
    EXPECT_EQ(game.textOf("_infoPanel/_members"), "7/46");
    EXPECT_FALSE(game.shows("_infoPanel/_upgrade"));
    EXPECT_FALSE(game.shows("_infoPanel/_leftTime"));
    EXPECT_EQ(bar.filledWidth(), 0);
    game.push(MSG_GET_CORPS, R"({"flag": 1, "inf": [1, "鹰", 1, 10, 0, "赵铁军", 7, 0, 0, "", ""]})");
    EXPECT_EQ(game.textOf("_infoPanel/_members"), "7/48");
    EXPECT_TRUE(game.shows("_infoPanel/_upgrade")) << "a fill shows it to the leader at level 10 too";
}

TEST(Group, TheChosenTabStandsTallerAndBrighterThanTheOthers) {
    GroupGame game{Account::member};
    const auto expectChosen = [&](int chosen) {
        for (int tab = 0; tab < 3; ++tab) {
            // The cast to a reference throws if the node is not a Button, so a changed control
            // cannot slip by unchecked.
            auto& button = dynamic_cast<Button&>(game.get("ArmyGroup/_label" + str(tab)));
            const bool isChosen = tab == chosen;
            EXPECT_EQ(button.height(), isChosen ? 35 : 33) << chosen << " " << tab;
            EXPECT_EQ(button.label().style().colour, isChosen ? 0xFFE074 : 0x7F7F7F) << chosen << " " << tab;
            // Each stands on the panels below.
            EXPECT_EQ(button.areaOnStage().bottom(), game.get("ArmyGroup/stack").areaOnStage().top());
        }
    };
    expectChosen(0);
    // The round ends on the first tab, so that each of the three is seen both gaining and losing
    // the chosen look.
    for (const int chosen : {1, 2, 0}) {
        game.tap("ArmyGroup/_label" + str(chosen));
        expectChosen(chosen);
    }
}

TEST(Group, AMemberWatchesAnUpgradeCountDownWithoutItsButtons) {
    GroupGame game{Account::member};
    EXPECT_FALSE(game.shows("_infoPanel/_upgrade"));
    game.push(MSG_GET_CORPS, R"({"flag": 1, "time": [2, 9], "inf": [3, "铁军", 2, 3, 0, "赵铁军", 9, 0, 0, "", ""]})");
    game.wait(1s);
    EXPECT_TRUE(game.shows("_infoPanel/_leftTime"));
    EXPECT_FALSE(game.shows("_infoPanel/_speedup"));
    // The second tick ends the countdown, and the client raises the level from 3 to 4 by itself,
    // with no further message pushed.
    game.wait(1s);
    EXPECT_EQ(game.textOf("_infoPanel/_level"), "4");
    EXPECT_FALSE(game.shows("_infoPanel/_upgrade") || game.shows("_infoPanel/_leftTime"));
}

TEST(Group, AMemberDonatesDrawsWelfareAndLeaves) {
    GroupGame game{Account::member};
    game.shot("group/member");
    game.tap("_infoPanel/_donate");
    // One more than there is: the 2 given next and the 30 given after them, at 10 points each,
    // make 32.
    game.type("donateDialog/_donateWP", "33");
    game.tap("donateDialog/_donateWPBut");
    EXPECT_EQ(game.takeNotice(), "你没有这么多物资。");
    game.type("donateDialog/_donateWP", "2");
    game.tap("donateDialog/_donateWPBut");
    EXPECT_EQ(game.takeNotice(), "捐献成功，军团建设度增加20点！");
    // Giving the last of one's goods raises the construction as well, without the notice.
    const int before = game.group().construction;
    game.tap("donateDialog/well/_maxNext");
    game.tap("donateDialog/_donateWPBut");
    // The goods left are rewritten when the answer comes, so nought here shows that the gift has
    // gone through.
    game.waitUntil([&] { return game.textOf("donateDialog/_ownWP") == "0"; });
    EXPECT_EQ(game.noticeText(), "");
    EXPECT_EQ(game.group().construction, before + 300);
    EXPECT_EQ(game.textOf("_infoPanel/_build"), str(game.group().construction));
    game.push(MSG_CORPS_GX_ITEM, R"({"item": [0, 572]})");
    EXPECT_EQ(game.noticeText(), "");
    game.tap("donateDialog/_totalBut");
    EXPECT_EQ(game.textOf("donateDialog/_donateInfo0/_item"), "64");
    game.shot("group/donation");
    game.tap("donateDialog/closeBtn");

    game.tap("ArmyGroup/_label2");
    game.tap("ArmyGroup/_label1");
    EXPECT_EQ(game.textOf("_warefarePanel/_precent"), "+2%");
    game.shot("group/welfare");
    const int copper = game.player().copper;
    game.tap("_warefarePanel/_getBonus");
    // Compares the copper gained with the figure the panel promised, so the test holds no amount
    // of its own.
    EXPECT_EQ(str(game.player().copper - copper), game.textOf("_warefarePanel/_tb"));
    EXPECT_FALSE(game.isEnabled("_warefarePanel/_getBonus"));

    game.tap("ArmyGroup/_label0");
    // Counts the labels instead of looking for one, since other members on the map may carry the
    // group's name too. Leaving must take away exactly one.
    const auto groupLabels = [&] { return game.textsOf("MapLoader").filter("青岚义军").size(); };
    const auto labelsAsMember = groupLabels();
    game.sandbox.server.mute(MSG_EXIT_CORPS);
    game.tap("_infoPanel/_quit");
    game.confirmAlert();
    // Confirming changes nothing on the map while the answer is held back; the label goes with the
    // server's reply.
    EXPECT_EQ(groupLabels(), labelsAsMember);
    game.push(MSG_EXIT_CORPS, 1);
    EXPECT_EQ(groupLabels(), labelsAsMember - 1);
    EXPECT_FALSE(game.shows("ArmyGroup"));
}

TEST(Group, AMemberThrownOutLosesTheLabelWithoutHavingOpenedTheGroup) {
    // A plain Game, so the group's screen has not been opened and the label has to go without its
    // help.
    Game game{Account::member};
    auto& leader = game.sandbox.enter(Account::veteran);
    ASSERT_EQ(game.player().groupId, leader.groupId);
    game.settle();
    const auto ownLabel = [&] { return game.textsOf("MapLoader").filter("【青岚义军】").size(); };
    const auto labelsAsMember = ownLabel();
    // The leader has no client here: the request is handed to the sandbox in the leader's name.
    game.sandbox.request(
        leader, MSG_BAND_CORPS_USR, Value::object({{"uid", game.player().id}, {"cid", leader.groupId}}));
    game.settle();
    EXPECT_EQ(ownLabel(), labelsAsMember - 1);

    game.tap("MainUI/_tubiao7");
    EXPECT_TRUE(game.shows("NewArmyGroup"));
}

TEST(Group, NoDialogOutlastsTheScreenThatTheServerCloses) {
    GroupGame game{Account::member};
    game.tap("_infoPanel/_donate");
    // The uid is the player's own, so the message closes the group's screen, and the donation
    // dialog has to go with it.
    game.push(MSG_BAND_CORPS_USR, Value::object({{"uid", game.player().id}}));
    EXPECT_FALSE(game.shows("donateDialog"));
    game.wait(2s);

    // A flag of 2 brings the invitations of a player without a group, and 1 brings a group's own
    // data. The names hold tags to show that they are drawn as plain characters.
    game.push(MSG_GET_CORPS, R"({"flag": 2, "inf": [[2, "<b>团</b>", "<u>甲"]]})");
    EXPECT_THAT(game.textOf("NewArmyGroup/_invite0/_words"), AllOf(HasText("<b>团</b>"), HasText("<u>甲")));
    game.tap("NewArmyGroup/_tab1");
    game.tap("NewArmyGroup/_listBut");
    game.tap("groupList/_group0/_nameLink");
    // Group data arrives while the outsider's list and detail are open: the screen changes over
    // and both must close.
    game.push(MSG_GET_CORPS, R"({"flag": 1, "inf": [2, "<i>鹰", 1, 1, 0, "甲", 7, 0, 0, "", "<br>告"]})");
    EXPECT_FALSE(game.shows("groupInfo"));
    EXPECT_FALSE(game.shows("groupList"));
    EXPECT_THAT(game.textsOf("_infoPanel"), AllOf(Contains("<i>鹰"), Contains("<br>告")));
}

TEST(Group, TheLogTellsEachKindOfEvent) {
    GroupGame game{Account::member};
    game.get<GroupEventList>("eventDialog").open();
    // The first entry of a row picks its sentence. A loss comes as -5 and is told as a decrease of
    // 5, without the sign. Kind 4 comes twice, with 20 points told as a win and with 0 told as a
    // failure.
    game.push(MSG_CORPS_EVENT, R"({"page": 1, "total": 2, "inf": [[1, "甲", "乙", "05-04 09:00"],
        [2, "丙", 10, "05-03 21:15"], [3, "丁", -5, "05-03 18:40"], [4, "甲", 1, 20, "05-02 20:10"],
        [4, "乙", 25, 0, "05-01 20:05"]]})");
    const QStringList sentences{"甲自觉精力不济，将司令一职让位于乙", "丙加入联盟，联盟荣誉增加10点",
        "丁退出联盟，联盟荣誉减少5点", "甲的队伍成功挑战赵村保卫战,联盟荣誉增加20点",
        "乙的队伍挑战失败，联盟荣誉减少0点"};
    for (int index = 0; index < sentences.size(); ++index)
        EXPECT_EQ(game.textOf("eventDialog/_event" + str(index) + "/_content"), sentences[index]);
    game.shot("group/log");
    game.tap("eventDialog/_nextPage");
    // The total of 2 lets the pager go on. The sandbox answers this request itself and has no
    // events for that page, hence the note.
    EXPECT_EQ(game.lastRequest(MSG_CORPS_EVENT), json(R"({"page": 2, "cid": 1})"));
    EXPECT_TRUE(game.shows("eventDialog/emptyNote"));
}

TEST(Group, AnOutsiderAppliesWithdrawsAndAcceptsAnInvitation) {
    GroupGame game{Account::member, {.prepare = makeOutsider}};
    game.tap("NewArmyGroup/_tab1");
    game.tap("NewArmyGroup/_listBut");
    game.shot("group/list");
    game.tap("groupList/_group0/_nameLink");
    game.shot("group/detail");
    game.tap("groupInfo/_apply");
    EXPECT_FALSE(game.shows("groupList"));
    EXPECT_EQ(game.textOf("NewArmyGroup/_value"), "太行独立团");
    game.shot("group/join");
    // Applying from the detail has turned this button into the one that withdraws, so the tap
    // sends a cancellation for group 2.
    game.tap("NewArmyGroup/_joinBut");
    EXPECT_EQ(game.lastRequest(USER_CANCLE_JOIN_CORPS), json(R"({"id": 2})"));

    game.type("NewArmyGroup/_name", "青岚义军");
    game.tap("NewArmyGroup/_joinBut");
    EXPECT_EQ(game.textOf("NewArmyGroup/_joinBut"), "撤回申请");
    // Ends the application from the server's side: the button offers to apply again and the name
    // is cleared.
    game.push(MSG_REQUEST_JOIN_CORPS, R"({"flag": 2})");
    EXPECT_EQ(game.textOf("NewArmyGroup/_joinBut"), "申请");
    EXPECT_EQ(game.get<Label>("NewArmyGroup/_value").text(), "");

    game.tap("NewArmyGroup/_invite0/_refuse");
    // The second invitation keeps its place after the first is refused, so it is still _invite1.
    game.tap("NewArmyGroup/_invite1/_accept");
    EXPECT_FALSE(game.shows("NewArmyGroup"));
    EXPECT_EQ(game.textOf("_infoPanel/_name"), "白苇游击队");
}

TEST(Group, AnOutsiderFoundsAGroupAndDissolvesIt) {
    GroupGame game{Account::member, {.prepare = makeOutsider}};
    // The rules are set in size 12 of the screen's layout, which is drawn 1.6 times as large.
    EXPECT_EQ(game.get<Label>("NewArmyGroup/_rules").style().size, std::lround(12 * 1.6));
    // Seven characters are typed, and the group is founded with the first six.
    game.type("NewArmyGroup/_name", "铁血先锋团队员");
    game.shot("group/create");
    game.tap("NewArmyGroup/_createBut");
    EXPECT_EQ(game.textOf("_infoPanel/_name"), "铁血先锋团队");
    EXPECT_EQ(game.player().copper, 50'000);
    game.tap("_infoPanel/_dismiss");
    game.confirmAlert();
    // Confirming the first alert dissolves the group. This second alert reports it by name,
    // although the client's group id is already cleared.
    EXPECT_THAT(game.alertText(), HasText("铁血先锋团队"));
    EXPECT_EQ(RoleData::get().groupId, RoleData::noGroup);
}

TEST(Group, TheGuideLeadsToTheListOfGroups) {
    Game game{Account::member, {.prepare = [](auto& player) {
                  makeOutsider(player);
                  player.level = 10;
              }}};
    // Set before the screen opens, so that the first arrow is there when it does.
    XinShouYinDaoData::get().xsPromptStep = GuideStep::armyGroup;
    game.tap("MainUI/_tubiao7");
    for (const char* control : {"NewArmyGroup/_tab1", "NewArmyGroup/_listBut"}) {
        // The arrow is fetched anew on each pass, since the tap before it moved the guide on.
        const auto& arrow = game.get<GuideArrow>("showXSMC");
        // A point 8 units beyond the tip, in the arrow's own direction, has to lie on the control.
        // This tests where it points and not merely that it is near.
        const QPointF justPastTheArrow = arrow.tipOnStage() + arrow.direction() * 8;
        EXPECT_TRUE(game.get(control).areaOnStage().contains(justPastTheArrow)) << control;
        game.shot("group/guide");
        game.tap(control);
    }
    EXPECT_EQ(XinShouYinDaoData::get().xsPromptStep, GuideStep::none);
}

TEST(Group, ADayOfCityWar) {
    GroupGame game{Account::veteran};
    game.tap("ArmyGroup/_label2");
    EXPECT_EQ(game.textOf("_battlePanel/_battleCity"), "赵村 萧家庄 ");
    EXPECT_FALSE(game.isEnabled("_battlePanel/_regedit"));
    game.tap("_battlePanel/_apply");
    game.tap("applycity/_comboBox");
    game.tap("dropDownList/item5");
    game.type("applycity/_count", "400");
    game.tap("applycity/_applyFight");
    game.shot("group/bids");
    // Hands the client the server's last answer a second time. The bid of 400 must be taken off
    // once: 5400 - 400 = 5000, where a second deduction would show 4600.
    game.push(MSG_ASK_FOR_CORPS_FIGHT, game.sandbox.sent(MSG_ASK_FOR_CORPS_FIGHT).back());
    for (const char* label : {"applycity/_hfcount", "_battlePanel/_armyGroupHf", "_infoPanel/_build"})
        EXPECT_EQ(game.get<Label>(label).text(), "5000") << label;

    game.returnAt("15:05");
    EXPECT_EQ(game.textOf("_battlePanel/_todayBattle"), "萧家庄冉家堡");
    game.shot("group/city_war");
    // The bars are as wide and as high on the stage as the schedule has them: 174, 201 and 174 by 11.
    EXPECT_EQ(game.get("_battlePanel/_left/window").areaOnStage().size(), QSizeF(174, 11));
    EXPECT_EQ(game.get("_battlePanel/_center").areaOnStage().size(), QSizeF(201, 11));
    // 7560 of 25200 is three tenths, so 60.3 of the 201 are filled. The bar to the right has not
    // begun and shows no filling.
    EXPECT_NEAR(game.get("_battlePanel/_center/window").areaOnStage().width(), 7560.0 / 25200 * 201, 1e-9);
    EXPECT_EQ(game.get("_battlePanel/_right").areaOnStage().size(), QSizeF(174, 11));
    EXPECT_FALSE(game.shows("_battlePanel/_right/window"));
    game.tap("_battlePanel/_regedit");
    game.shot("group/registration");
    game.tap("regeditui/_sure");
    EXPECT_EQ(game.takeNotice(), "报名成功！");
    // While the player is entered, this button withdraws the entry at once instead of opening the
    // dialog. The taps after it enter again, so that the list of entrants has someone to show.
    game.tap("_battlePanel/_regedit");
    EXPECT_EQ(game.takeNotice(), "已取消报名。");
    game.tap("_battlePanel/_regedit");
    game.tap("regeditui/_sure");
    game.wait(2s);
    game.tap("_battlePanel/_checkRegedite");
    EXPECT_EQ(game.textOf("checkregedit/_ap0/_name"), "赵铁军");
    game.shot("group/entrants");

    game.returnAt("20:40");
    EXPECT_FALSE(game.isEnabled("_battlePanel/_apply"));
    game.tap("_battlePanel/_checkResult");
    EXPECT_THAT(game.textsOf("checkresult/_ap0"), UnorderedElementsAre("赵铁军", "萧家庄", "8杀", "26000"));
    game.shot("group/results");
    // Nine equal rows, one more than a page holds: the second page has to show a single row and
    // hide what the first page had in the others.
    game.push(MSG_GET_CORPS_FIGHT_RESULT, Value::arrayOf(std::vector(9, json(R"(["甲", 4, 5, 3])"))));
    game.tap("checkresult/_nextPage");
    EXPECT_TRUE(game.shows("checkresult/_ap0"));
    EXPECT_FALSE(game.shows("checkresult/_ap1"));
}

} // namespace
} // namespace velbor
