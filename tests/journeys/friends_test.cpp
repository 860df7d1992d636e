/*
 * Plays the friends list, friend requests and team invitations through a simulated client. A test
 * taps controls by node path, then checks the texts on the stage and the requests sent. News
 * reaches the client as the sandbox's own answer or through push, which hands it a chosen message.
 * Several tests change things while a question is open, to see whom the answer is for.
 */
#include "tests/journeys/social.h"

namespace velbor {
namespace {

using namespace CProtocol;

TEST(Friends, CardsLeadToChatMailAndParting) {
    Game game{Account::veteran};
    game.tap(friendsButton);
    EXPECT_EQ(game.textOf("Friends/_count"), "13/50");
    game.shot("social/friends");
    game.tap("Friends/_friend0/_chat");
    EXPECT_EQ(game.get<Label>("ChatUI/_pindaoName/label").text(), "程破虏");
    game.tap("Friends/_friend1/_mail");
    EXPECT_EQ(game.textOf("sendBox/_sender"), "孟大川");
    game.tap("Mail/closeBtn");

    game.tap("Friends/_nextPage");
    game.tap("Friends/_friend0/_del");
    game.cancelAlert();
    EXPECT_THAT(game.requests(MSG_DEL_FRIEND), IsEmpty());
    // Slot 0 is tapped three times because the next friend moves up into it. 13 less 3 leaves 10,
    // which fit on one page.
    for (int left = 3; left > 0; --left) {
        game.tap("Friends/_friend0/_del");
        game.confirmAlert();
    }
    EXPECT_EQ(game.textOf("Friends/_pageInfo"), "1/1");

    game.tap("Friends/_friend0/_del");
    // The push lands between question and answer, so the uid has to be kept from the moment of
    // asking.
    game.push(MSG_FLUSH_FRIEND_STAT, "[2003, 62, 2]");
    game.confirmAlert();
    EXPECT_EQ(game.lastRequest(MSG_DEL_FRIEND)["uid"], 2003) << "The one asked about, though the card has changed";
}

TEST(Friends, TwoPlayersBefriendEachOtherAndTalk) {
    Game game{Account::member};
    auto& other = game.sandbox.enter(Account::veteran);
    game.tap(friendsButton);
    game.tap("Friends/_addFriend");
    game.tap("addfri/addBtn");
    EXPECT_THAT(game.noticeText(), HasText("不能为空"));
    // The player's own name, then that of an existing friend. The SizeIs(1) below shows that
    // neither these nor the empty name sent a request.
    for (const auto& [name, refusal] : {std::pair{"周青山", "自己"}, std::pair{"程破虏", "已经是"}}) {
        game.wait(2s);
        game.type("addfri/_name", name);
        game.tap("addfri/addBtn");
        EXPECT_THAT(game.noticeText(), HasText(refusal));
    }
    game.wait(2s);
    game.type("addfri/_name", "赵铁军");
    game.shot("social/friends_add");
    game.tap("addfri/addBtn");
    EXPECT_THAT(game.requests(MSG_ADD_FRI_RQS), SizeIs(1));

    // The uid names the one who asked, here the member's player.
    game.sandbox.request(other, MSG_ACCEPT_ADD_FRI_RQS, json(R"({"uid": 1002})"));
    game.sandbox.request(other, CHAT_SVR_BROADCAST, json(R"({"cid": 4, "msg": "欢迎", "n": "周青山"})"));
    game.settle();
    EXPECT_THAT(game.textsOf("Friends"), Contains("赵铁军"));
    EXPECT_EQ(newestLine(game, 4).text(), "【私聊】 赵铁军对你说：欢迎");

    Value fifty = Value::array();
    for (int id = 1; id <= 50; ++id)
        fifty.append(Value::array({id, str(id), 1, 1}));
    game.push(MSG_GET_USR_FRIENDS, fifty);
    game.wait(2s);
    game.tap("Friends/_addFriend");
    game.tap("addfri/addBtn");
    EXPECT_THAT(game.noticeText(), HasText("已满"));
    game.wait(2s);
    game.tap("addfri/cancelBtn");
    game.push(MSG_GET_USR_FRIENDS, "[]");
    game.shot("social/friends_empty");
}

TEST(Friends, EachOpenRequestIsAnsweredForItsOwnAsker) {
    Game game{Account::member};
    const QString asking = "请求加你为好友";
    game.command("/befriend");
    const QString earlier = game.alertText().remove(asking);
    game.command("/befriend");
    const QString later = game.alertText().remove(asking);
    ASSERT_NE(earlier, later);
    game.shot("social/friend_requests");

    // The later question lies on top, and answering it uncovers the earlier one.
    game.confirmAlert();
    game.wait(2s);
    ASSERT_EQ(game.alertText(), earlier + asking);
    game.confirmAlert();
    game.wait(2s);
    const auto answers = game.requests(MSG_ACCEPT_ADD_FRI_RQS);
    ASSERT_THAT(answers, SizeIs(2));
    // Equal uids would mean that both answers were taken from the same request.
    EXPECT_NE(answers[0]["uid"], answers[1]["uid"]);
    game.tap(friendsButton);
    EXPECT_THAT(game.textsOf("Friends"), AllOf(Contains(earlier), Contains(later)));
}

TEST(Friends, ATeamRequestIsAnsweredOneAtATime) {
    Game game{Account::member};
    game.push(MSG_TEAM_RQS_INF, R"({"suid": 2001, "name": "白玉霜"})");
    // This comes while the first question is open and is not queued: no alert is left after the
    // answer, so it is pushed again below.
    game.push(MSG_TEAM_RQS_INF, R"({"suid": 2002, "name": "魏栓柱"})");
    EXPECT_EQ(game.alertText(), "白玉霜邀请你加入队伍");
    game.shot("social/team_request");
    game.confirmAlert();
    EXPECT_EQ(game.lastRequest(MSG_USR_TEAM_ANS), json(R"({"ans": 1, "suid": 2001})"));
    EXPECT_FALSE(game.shows("alert"));

    game.push(MSG_TEAM_RQS_INF, R"({"suid": 2002, "name": "魏栓柱"})");
    game.cancelAlert();
    EXPECT_EQ(game.lastRequest(MSG_USR_TEAM_ANS), json(R"({"ans": 2, "suid": 2002})"));
}

} // namespace
} // namespace velbor
