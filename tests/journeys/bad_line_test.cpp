// What a phone's network does to a session: the line between the client and the sandbox is cut, or loses a record.

#include "core/random.h"
#include "data/fight/fighting_data.h"
#include "data/social/mail_data.h"
#include "net/connection.h"
#include "net/messages.h"
#include "sandbox/game/world.h"
#include "screens/items/shops/goods_cell.h"
#include "screens/items/workshop/one_work_item.h"
#include "shell/bundle.h"
#include "tests/journeys/activities.h"
#include "tests/journeys/social.h"
#include "tests/support/fights.h"
#include "tests/support/game.h"
#include "tests/support/testing.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

using namespace CProtocol;
using testing::ElementsAre;
using testing::SizeIs;

constexpr auto bagButton = "MainUI/_tubiao3";
constexpr auto workshopButton = "MainUI/_tubiao4";
/// Longer than the connection's reply timeout and a connection made again.
constexpr Millis reconnection = 45s;

enum class Lost { reply, request };

/// Has the line lose the next round, one way or the other.
void loseNextRound(Game& game, Lost lost) {
    lost == Lost::reply ? game.line().swallowReply(MSG_FIGHT_EX_ROUND_DATA)
                        : game.line().swallowRequest(MSG_FIGHT_EX_ROUND_DATA);
}

std::size_t roundsAskedFor(const Game& game) {
    return game.requests(MSG_FIGHT_EX_ROUND_DATA).size();
}

std::size_t roundsOf() {
    return static_cast<std::size_t>(FightingData::get().totalRound);
}

/// Waits until the fight has asked for so many rounds, and so stands waiting for the last of them.
void waitForRound(Game& game, std::size_t round) {
    ASSERT_TRUE(game.waitUntil([&] { return roundsAskedFor(game) >= round; }, 30s)) << "round " << round;
}

/// Round 3 is lost, and then the connection: the fight goes on once it is back, and plays to its result.
void playFightThatLosesARoundWithTheConnection(Lost lost) {
    Game game{Account::member, {.badLine = true}};
    chance::seed(3);
    game.command("/fight 906");
    // Round 2 is asked for as round 1 begins, and round 3 as round 2 begins.
    waitForRound(game, 2);
    loseNextRound(game, lost);
    ASSERT_TRUE(game.waitUntil([&] { return game.line().swallowedCount() == 1; }, 30s));
    game.line().cut();

    game.wait(reconnection);
    EXPECT_EQ(game.line().connectionCount(), 2);
    watchFight(game);
    EXPECT_FALSE(game.shows("alert"));
    const auto asked = game.requests(MSG_FIGHT_EX_ROUND_DATA);
    const std::size_t askedAgain = lost == Lost::reply ? 1 : 0;
    EXPECT_EQ(asked.size(), roundsOf() + askedAgain);
    EXPECT_EQ(
        std::ranges::count(asked, 3, [](const Value& request) { return request["idx"].toInt(); }), 1 + askedAgain);
}

TEST(BadLine, AFightWhoseRoundAnswerIsLostWithTheConnectionAsksForItOnceMoreAndPlaysToItsResult) {
    playFightThatLosesARoundWithTheConnection(Lost::reply);
}

TEST(BadLine, AFightWhoseRoundRequestIsLostWithTheConnectionAsksForItOnceMoreAndPlaysToItsResult) {
    playFightThatLosesARoundWithTheConnection(Lost::request);
}

TEST(BadLine, ARoundAskedForWhileTheConnectionIsDownGoesOutWithTheNextOneAndIsNotAskedForTwice) {
    Game game{Account::member, {.badLine = true}};
    chance::seed(3);
    game.command("/fight 906");
    waitForRound(game, 2);
    game.settle();
    // Round 2 has come; round 3 is asked for as round 2 begins, over a connection that is gone.
    game.line().cut();

    watchFight(game);
    EXPECT_EQ(game.line().connectionCount(), 2);
    const auto asked = game.requests(MSG_FIGHT_EX_ROUND_DATA);
    EXPECT_EQ(asked.size(), roundsOf());
    EXPECT_EQ(std::ranges::count(asked, 3, [](const Value& request) { return request["idx"].toInt(); }), 1);
}

TEST(BadLine, ARoundThatWaitedTooLongForTheConnectionToBeWorthSendingIsAskedForOnceItIsMadeAndTheFightPlaysOn) {
    Game game{Account::member};
    auto& server = game.sandbox.server;
    chance::seed(3);
    game.command("/fight 906");
    waitForRound(game, 2);
    game.settle();
    // Round 3 is asked for as round 2 begins, while no connection can be made.
    server.stopListening();
    server.cutConnections();
    bool isRound3Asked = false;
    Owner listener;
    GNetIns::get().gm_socket.requested.add(listener, [&](int id, const Value& content) {
        isRound3Asked = isRound3Asked || (id == MSG_FIGHT_EX_ROUND_DATA && content["idx"].toInt() == 3);
    });
    ASSERT_TRUE(game.waitUntil([&] { return isRound3Asked; }, 8s));
    // The phone slept through more than the five minutes that a request waits for a connection.
    Clock::get().setTimeOfDay(Clock::get().timeOfDay().addSecs(301));
    ASSERT_TRUE(server.listen(server.port()));

    watchFight(game);
    EXPECT_FALSE(game.shows("alert"));
    const auto asked = game.requests(MSG_FIGHT_EX_ROUND_DATA);
    EXPECT_EQ(asked.size(), roundsOf());
    EXPECT_EQ(std::ranges::count(asked, 3, [](const Value& request) { return request["idx"].toInt(); }), 1);
}

TEST(BadLine, AFightWhoseRoundNeverComesSaysSoAfterTheReplyTimeoutAndIsLeftByTheResult) {
    Game game{Account::member, {.badLine = true}};
    chance::seed(3);
    game.command("/fight 906");
    game.line().swallowReply(MSG_FIGHT_EX_ROUND_DATA);
    waitForRound(game, 1);

    game.wait(30s);
    EXPECT_FALSE(game.shows("alert"));
    game.wait(10s);
    ASSERT_TRUE(game.shows("alert"));
    EXPECT_TRUE(game.alertText().contains("战斗无法继续")) << game.alertText().toStdString();
    game.shot("fight/round_that_never_came");
    game.tap("alert/_sureBtn");
    EXPECT_TRUE(game.shows("_score"));
    EXPECT_EQ(roundsAskedFor(game), 1u);

    // The replay asks for its first round again, and it comes.
    game.tap("_score/_rePlay");
    watchFight(game);
    EXPECT_EQ(roundsAskedFor(game), 1 + roundsOf());
    leaveFight(game);
    EXPECT_FALSE(game.shows("FightNewEx"));
}

/// The box that says that a round did not come stands only while that holds: not once the round has come after all,
/// nor over the next fight.
TEST(BadLine, TheBoxOfARoundThatDidNotComeGoesWhenItComesAfterAllOrAnotherFightBegins) {
    Game game{Account::member};
    chance::seed(3);
    auto& server = game.sandbox.server;
    server.mute(MSG_FIGHT_EX_ROUND_DATA);
    game.command("/fight 906");
    waitForRound(game, 1);
    game.wait(40s);
    ASSERT_TRUE(game.shows("alert"));

    server.release(MSG_FIGHT_EX_ROUND_DATA);
    game.settle();
    EXPECT_FALSE(game.shows("alert")) << "the fight goes on after all";
    watchFight(game);
    EXPECT_EQ(roundsAskedFor(game), roundsOf());
    leaveFight(game);

    // A connection made again asks once more, and the round stays away once more: still one box.
    server.mute(MSG_FIGHT_EX_ROUND_DATA);
    game.clearRequests();
    game.command("/fight 906");
    waitForRound(game, 1);
    game.wait(40s);
    ASSERT_TRUE(game.shows("alert"));
    server.cutConnections();
    game.wait(90s);
    EXPECT_EQ(roundsAskedFor(game), 2u);
    ASSERT_TRUE(game.shows("alert"));
    game.command("/fight 906");
    EXPECT_FALSE(game.shows("alert")) << "what it said was of the fight before";
    server.release(MSG_FIGHT_EX_ROUND_DATA);
    leaveFight(game);
    EXPECT_FALSE(game.shows("alert"));
}

/// A fight-start record as the sandbox sends it, with another round count.
Value fightStartWith(const Value& start, double rounds) {
    Value changed = *Value::parse(start.toJson().toStdString());
    changed.set("num", rounds);
    return changed;
}

TEST(BadLine, AFightThatClaimsMoreRoundsThanAnyFightIsRefusedAndOneThatCanBeAsksARoundAFrameAtMost) {
    Game game{Account::member};
    Value start;
    game.sandbox.world.outgoing.add(game.sandbox, [&](sandbox::Player*, const sandbox::Message& message) {
        if (message.id == MSG_FIGHT_EX_START)
            start = message.content;
    });
    chance::seed(3);
    game.command("/fight 906");
    leaveFight(game);
    ASSERT_TRUE(start.isObject());

    for (const double rounds : {2147483647.0, 201.0, -1.0, 1e12}) {
        SCOPED_TRACE(rounds);
        game.clearRequests();
        game.push(MSG_FIGHT_EX_START, fightStartWith(start, rounds));
        EXPECT_EQ(game.noticeText(), "战斗数据有误，请稍后再试。");
        EXPECT_FALSE(game.shows("FightNewEx"));
        game.wait(10s);
        EXPECT_EQ(roundsAskedFor(game), 0u);
    }

    // The sandbox answers a round past a fight's last with no actions, which play in no time.
    game.clearRequests();
    game.push(MSG_FIGHT_EX_START, fightStartWith(start, FightPlayback::mostRounds));
    ASSERT_TRUE(game.shows("FightNewEx"));
    std::size_t asked = 0;
    for (int frame = 0; frame < 120 * Clock::framesPerSecond && !game.shows("_score"); ++frame) {
        game.wait(Clock::timeOfFrame(Clock::get().frameCount() + 1) - Clock::get().now());
        EXPECT_LE(roundsAskedFor(game), asked + 1) << "frame " << frame;
        asked = roundsAskedFor(game);
    }
    EXPECT_TRUE(game.shows("_score"));
    EXPECT_EQ(asked, std::size_t{FightPlayback::mostRounds});
}

QString pathOf(Game& game, const QString& family, int itemId) {
    for (int index = 0; game.find(family + str(index)); ++index)
        if (game.get<GoodsCell>(family + str(index)).wupinId == itemId)
            return family + str(index);
    return family + "?";
}

std::map<int, sandbox::Stack> bagShown(Game& game) {
    std::map<int, sandbox::Stack> shown;
    for (int index = 0; index < 40; ++index)
        if (const auto& slot = game.get<wupin>("Backpack/cell" + str(index)); !slot.isEmpty())
            shown[slot.position] = {slot.itemid, slot.count};
    return shown;
}

TEST(BadLine, APurchaseWhoseAnswersAreLostWithTheConnectionShowsInTheBagOnceItIsBackAndIsNotMadeTwice) {
    Game game{Account::member, {.badLine = true}};
    const auto& bag = game.player().bag;
    game.talkTo(Npc::pedlar, Function::shop);
    game.tap(bagButton);
    game.tap(pathOf(game, "NewShopping/goods", 13120));
    game.type("_buyUICom/_countInput", "4");
    // The copper paid and the stack gained.
    game.line().swallowReply(MSG_NET_FLASH_RES);
    game.line().swallowReply(MSG_NET_FLASH_RES);
    game.tap("_buyUICom/_buyBut");
    ASSERT_EQ(bag.count(13120), 4);
    EXPECT_NE(bagShown(game), bag.stacks());
    game.line().cut();

    game.wait(reconnection);
    EXPECT_EQ(game.line().connectionCount(), 2);
    EXPECT_EQ(bagShown(game), bag.stacks());
    EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(bag.used()) + "/");
    EXPECT_THAT(game.requests(MSG_NET_BUY), SizeIs(1));
    EXPECT_EQ(bag.count(13120), 4);
}

TEST(BadLine, ABagOpenedWhileTheConnectionIsGoneAsksForItsPageOnceItIsMadeAgain) {
    Game game{Account::member, {.badLine = true}};
    game.line().cut();
    game.clearRequests();
    game.tap(bagButton);
    game.wait(reconnection);
    EXPECT_EQ(game.line().connectionCount(), 2);
    EXPECT_THAT(game.requests(MSG_NET_USER_ITEMS), SizeIs(1))
        << "the page that waited for the connection went out over it";
    EXPECT_FALSE(game.shows("Backpack/wait"));
    EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(game.player().bag.used()) + "/");

    // Lost again while it shows, the pushes that the connection carried are read again with the page.
    game.clearRequests();
    game.line().cut();
    sendMessage(MSG_GET_ON_LINE_REWARD);
    game.wait(reconnection);
    EXPECT_THAT(game.requests(MSG_NET_USER_ITEMS), SizeIs(1));
}

TEST(BadLine, ABagPageThatWaitedTooLongForTheConnectionToBeWorthSendingIsAskedForOnceTheConnectionIsMade) {
    Game game{Account::member};
    auto& server = game.sandbox.server;
    server.stopListening();
    server.cutConnections();
    game.settle();
    game.clearRequests();
    game.tap(bagButton);
    game.wait(2s);
    // The phone slept through more than the five minutes that a request waits for a connection.
    Clock::get().setTimeOfDay(Clock::get().timeOfDay().addSecs(301));
    ASSERT_TRUE(server.listen(server.port()));
    game.wait(reconnection);
    EXPECT_THAT(game.requests(MSG_NET_USER_ITEMS), ElementsAre(json(R"({"id": 1, "page": 1})")));
    EXPECT_FALSE(game.shows("Backpack/wait"));
    EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(game.player().bag.used()) + "/");
    EXPECT_FALSE(game.get<wupin>("Backpack/cell0").isEmpty());
}

TEST(BadLine, ABagWhosePageIsLostWithTheConnectionAsksForThePageOfTheTabThatItAwaitsOverTheNext) {
    Game game{Account::veteran};
    auto& server = game.sandbox.server;
    game.tap(bagButton);
    game.tap("_pageControl/_nextPage");
    ASSERT_EQ(game.textOf("_pageControl/_pageInfo"), "2/2");
    struct Case {
        const char* tap;
        const char* asked;
        const char* shown;
    };
    // A tab chosen on page 2 of another, and a page turned to.
    for (const Case& step : {Case{"Backpack/label5", R"({"id": 5, "page": 1})", "1/1"},
             Case{"Backpack/label1", R"({"id": 1, "page": 1})", "1/2"},
             Case{"_pageControl/_nextPage", R"({"id": 1, "page": 2})", "2/2"}}) {
        SCOPED_TRACE(step.tap);
        server.mute(MSG_NET_USER_ITEMS);
        game.tap(step.tap);
        game.wait(1s);
        EXPECT_EQ(askedOverAConnectionMadeAgain(game, MSG_NET_USER_ITEMS), 1u);
        EXPECT_EQ(game.lastRequest(MSG_NET_USER_ITEMS), json(step.asked));
        server.release(MSG_NET_USER_ITEMS);
        game.settle();
        EXPECT_FALSE(game.shows("Backpack/wait"));
        EXPECT_EQ(game.textOf("_pageControl/_pageInfo"), step.shown);
    }
}

constexpr auto connectionLost = "断线了，请重新登录！";

void say(Game& game, const QString& words) {
    game.type("ChatUI/inputUI", words);
    game.tap("ChatUI/sendBtn");
}

TEST(BadLine, ALineCutEveryTenToTwentySecondsKeepsTheSessionWhileTheServerAnswersOverEachConnectionMadeAgain) {
    Game game{Account::member, {.badLine = true}};
    game.tap(chatButton);
    const Millis start = Clock::get().now();
    // A train: the line goes every 10 to 20 s, and each line said after it finds the connection gone.
    for (int cut = 1; cut <= 12; ++cut) {
        game.wait(cut % 2 ? 10s : 20s);
        game.line().cut();
        game.settle();
        const QString words = "第" + str(cut) + "句";
        say(game, words);
        game.settle();
        EXPECT_EQ(newestLine(game, 0).text(), "【世界】 周青山: " + words) << cut;
    }
    EXPECT_GE(Clock::get().now() - start, 3min);
    EXPECT_EQ(game.line().connectionCount(), 13);
    EXPECT_EQ(game.alertText(), "");
    game.tap("ChatUI/closeBtn");
    game.tap(bagButton);
    EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(game.player().bag.used()) + "/");
}

TEST(BadLine, ConnectionsMadeAgainOverWhichNothingComesEndTheLoginWithAWord) {
    Game game{Account::member, {.badLine = true}};
    // Connections are made, and nothing passes over them.
    game.line().stall();
    const Millis start = Clock::get().now();
    while (game.alertText() == "" && Clock::get().now() - start < 60s) {
        game.line().cut();
        game.settle();
        sendMessage(MSG_GET_ON_LINE_REWARD);
        game.wait(1s);
    }
    EXPECT_EQ(game.alertText(), connectionLost);
    EXPECT_LE(Clock::get().now() - start, 15s);
    EXPECT_FALSE(game.find("MainUI"));
    game.line().flow();
    game.confirmAlert();
    game.enterGame();
    EXPECT_TRUE(game.shows("MainUI/topUpBtn"));
}

TEST(BadLine, ABagOpenedWhileItsPageIsLateSaysThatItWaitsShowsNoCountAndIsFilledWhenThePageComes) {
    Game game{Account::member, {.badLine = true}};
    const Bundle common{"common"};
    const auto& bag = game.player().bag;
    // The slots of the whole bag are known from the first page of a login on; the pages of a tab from its own.
    const auto expectWaiting = [&](const QString& word, bool isFirstPage) {
        EXPECT_TRUE(game.shows("Backpack/wait"));
        EXPECT_EQ(game.textOf("Backpack/wait/word"), word);
        for (const char* count : {"Backpack/_pageControl", "Backpack/emptyNote"})
            EXPECT_FALSE(game.shows(count)) << count;
        for (const char* count : {"Backpack/_xianyou", "Backpack/_zonggong"})
            EXPECT_EQ(game.shows(count), !isFirstPage) << count;
        EXPECT_TRUE(game.get<wupin>("Backpack/cell0").isEmpty());
    };
    const auto expectFilled = [&] {
        EXPECT_FALSE(game.shows("Backpack/wait"));
        EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(bag.used()) + "/");
        EXPECT_EQ(game.textOf("Backpack/_zonggong"), str(bag.capacity));
        EXPECT_FALSE(game.get<wupin>("Backpack/cell0").isEmpty());
    };

    // A stall of 20 s, the line up, on the first opening of a login.
    game.line().stall();
    game.tap(bagButton);
    EXPECT_FALSE(game.shows("Backpack/wait")) << "not before the page is late";
    game.wait(1s);
    expectWaiting(common("waitingForAnswer"), true);
    game.shot("items/bag_waiting");
    game.wait(19s);
    game.line().flow();
    game.settle();
    expectFilled();

    // A page that the server never sends: past the reply timeout it says that the server does not answer, and the
    // page that comes after all fills the bag.
    game.tap("Backpack/closeBtn");
    game.sandbox.server.mute(MSG_NET_USER_ITEMS);
    game.tap(bagButton);
    game.wait(38s);
    expectWaiting(common("waitingForAnswer"), false);
    EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(bag.used()) + "/");
    game.wait(1s);
    expectWaiting(common("noAnswer"), false);
    game.shot("items/bag_no_answer");
    EXPECT_EQ(game.alertText(), "");
    game.sandbox.server.release(MSG_NET_USER_ITEMS);
    game.settle();
    expectFilled();
}

TEST(BadLine, TheWorkshopsRefiningTabOpenedWhileItsListIsLateSaysThatItWaitsShowsNoCountAndIsFilledWhenItComes) {
    // Seven refinable mines: two pages.
    Game game{Account::veteran, {.prepare =
                                        [](auto& player) {
                                            for (int tier = 0; tier < 7; ++tier)
                                                player.bag.add({51110 + tier, 9});
                                        },
                                    .badLine = true}};
    const Bundle common{"common"};
    const auto expectWaiting = [&](const QString& word) {
        EXPECT_TRUE(game.shows("Workshop/wait"));
        EXPECT_EQ(game.textOf("Workshop/wait/word"), word);
        for (const char* count : {"Workshop/_ShowPage", "Workshop/emptyNote"})
            EXPECT_FALSE(game.shows(count)) << count;
        // Nor the other tab's mine, which would give a count of 1 as the source to refine.
        EXPECT_FALSE(game.shows("Workshop/well/_item0"));
    };
    const auto expectFilled = [&] {
        EXPECT_FALSE(game.shows("Workshop/wait"));
        EXPECT_TRUE(game.shows("Workshop/_ShowPage"));
        EXPECT_EQ(game.textOf("Workshop/_ShowPage"), "1/2");
        const auto& first = game.get<OneWorkItem>("Workshop/well/_item0");
        EXPECT_EQ(first.itemCount, game.player().bag.count(first.itemId));
        EXPECT_GT(first.itemCount, 1);
        EXPECT_TRUE(game.shows("Workshop/well/_item5"));
    };
    game.tap(workshopButton);
    EXPECT_EQ(game.textOf("Workshop/_ShowPage"), "1/1");

    // A stall of 20 s, the line up.
    game.line().stall();
    game.tap("Workshop/factory1");
    EXPECT_FALSE(game.shows("Workshop/wait")) << "not before the list is late";
    game.wait(1s);
    expectWaiting(common("waitingForAnswer"));
    game.shot("items/refining_waiting");
    game.wait(19s);
    game.line().flow();
    game.settle();
    expectFilled();

    // A list that the server never sends: past the reply timeout it says that the server does not answer. The
    // assembly tab waits for nothing and counts its one page; the refining tab, shown again, waits afresh, and the
    // list that comes after all fills it.
    game.sandbox.server.mute(MSG_GET_JL_ITEMS);
    game.tap("Workshop/factory1");
    game.wait(39s);
    expectWaiting(common("noAnswer"));
    game.tap("Workshop/factory0");
    EXPECT_FALSE(game.shows("Workshop/wait"));
    EXPECT_EQ(game.textOf("Workshop/_ShowPage"), "1/1");
    game.tap("Workshop/factory1");
    game.wait(1s);
    expectWaiting(common("waitingForAnswer"));
    game.sandbox.server.release(MSG_GET_JL_ITEMS);
    game.settle();
    expectFilled();

    // A list lost with its connection is asked for again over the next; closed, the tab asks nothing over it, and it
    // is opened again on the assembly tab, which waits for nothing.
    game.sandbox.server.mute(MSG_GET_JL_ITEMS);
    game.tap("Workshop/factory1");
    game.clearRequests();
    game.line().cut();
    game.wait(reconnection);
    EXPECT_THAT(game.requests(MSG_GET_JL_ITEMS), SizeIs(1));
    game.tap("Workshop/closeBtn");
    game.clearRequests();
    game.line().cut();
    game.wait(reconnection);
    EXPECT_THAT(game.requests(MSG_GET_JL_ITEMS), IsEmpty());
    game.tap(workshopButton);
    game.wait(1s);
    EXPECT_FALSE(game.shows("Workshop/wait"));
    EXPECT_EQ(game.textOf("Workshop/_ShowPage"), "1/1");
    game.sandbox.server.release(MSG_GET_JL_ITEMS);
    game.settle();
    EXPECT_EQ(game.get<OneWorkItem>("Workshop/well/_item0").itemId, 51110);
}

struct LateList {
    std::vector<const char*> taps;
    const char* screen;
    /// What only the list can tell: a page count, or that the list is empty.
    std::vector<const char*> counts;
    const char* filled;
};

/// Opens a screen during a stall: it says that it waits, shows no count, and fills once the list comes. A stall that
/// outlasts the reply timeout says that the server does not answer, and costs the connection, whose answers are lost
/// with it: the list is asked for again over the next, and fills the screen once.
void openWhileTheListIsLate(const LateList& screen, Millis stall) {
    Game game{Account::veteran, {.badLine = true}};
    for (std::size_t tap = 0; tap + 1 < screen.taps.size(); ++tap) {
        game.tap(screen.taps[tap]);
        // The main screen's menu slides open.
        game.wait(1100ms);
    }
    game.line().stall();
    game.tap(screen.taps.back());
    game.wait(1s);
    const QString wait = QString{screen.screen} + "/wait";
    const Bundle common{"common"};
    EXPECT_TRUE(game.shows(wait));
    EXPECT_EQ(game.textOf(wait + "/word"), common("waitingForAnswer"));
    for (const char* count : screen.counts)
        EXPECT_FALSE(game.shows(count)) << count;
    game.shot(QString{"social/"} + screen.screen + "_waiting");
    game.wait(stall - 1s);
    EXPECT_EQ(game.textOf(wait + "/word"), common(stall > GNetCfg::REPLY_TIMEOUT ? "noAnswer" : "waitingForAnswer"));
    game.line().flow();
    game.settle();
    EXPECT_FALSE(game.shows(wait));
    EXPECT_TRUE(game.shows(screen.filled));
}

TEST(BadLine, TheMailOpenedWhileItsListIsLateSaysThatItWaitsAndFillsOnceWhenItComesOverTheNextConnection) {
    openWhileTheListIsLate({{mailButton}, "Mail", {"Mail/_pageControl", "Mail/noMail"}, "Mail/_pageControl"}, 45s);
    std::set<int> ids;
    for (const Mail& mail : MailData::get().allMails)
        EXPECT_TRUE(ids.insert(mail.id).second) << "mail " << mail.id << " twice";
    EXPECT_FALSE(ids.empty());
}

TEST(BadLine, TheArenaOpenedWhileItsRecordIsLateShowsNoFightsLeftNorAnEmptyLogUntilItComes) {
    openWhileTheListIsLate({{"MainUI/_scaleBtn", "MainUI/_openArena"}, "Arena",
                               {"Arena/times", "Arena/log", "Arena/own/rank"}, "Arena/card0/head"},
        45s);
}

TEST(BadLine, TheRankingOpenedWhileItsPageIsLateSaysThatItWaitsAndFillsWhenItComes) {
    openWhileTheListIsLate(
        {{"MainUI/_scaleBtn", "MainUI/_openRank"}, "Ranking", {"Ranking/_pageControl"}, "Ranking/_info0"}, 20s);
}

} // namespace
} // namespace velbor
