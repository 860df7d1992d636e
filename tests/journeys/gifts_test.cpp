/*
 * Checks the gifts and rewards reached from the main screen, and the card and list of other
 * players. A test brings about the state it needs in three ways: a prepare callback that runs
 * before login, direct writes to the client's shared data such as RoleData, and messages pushed in
 * the server's name. Muting a message holds back the sandbox's answer, so that the client can be
 * watched between request and reply, and releasing it lets the answer through. Countdowns move
 * with the game's time, so the waits decide how many ticks a check sees.
 */
#include "contracts/main_screen.h"
#include "data/challenges/arena_reward.h"
#include "data/heroes/hero_data.h"
#include "data/map/map_data.h"
#include "data/role/role_data.h"
#include "data/social/friend_data.h"
#include "sandbox/game/events.h"
#include "sandbox/game/wealth.h"
#include "screens/main/gifts/gift_desk.h"
#include "screens/main/gifts/reward_dialogs.h"
#include "shell/tell.h"
#include "stage/controls/text_input.h"
#include "tests/journeys/activities.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

using namespace CProtocol;

TEST(Gifts, ArenaMeritFollowsTheRanksBand) {
    // The ranks are the edges of the bands, where a slip by one would show. Within a band the
    // figures fit an even fall: from 11 to 50 it is 450 a rank, 55000 - 39 * 450 = 37450. From 101
    // it is 50 a rank, which reaches 1000 at 521, and rank 5000 still gets 1000.
    for (const auto& [rank, merit] : {std::pair{1, 90000}, {3, 70000}, {4, 65000}, {10, 56000}, {11, 55000},
             {50, 37450}, {51, 37000}, {100, 22300}, {101, 22000}, {521, 1000}, {5000, 1000}})
        EXPECT_EQ(arenaMeritOf(rank), merit) << rank;
}

TEST(Gifts, OnlineGiftCountsDownAndIsTaken) {
    // A fixed start at 8:00 keeps the three half-hour skips below within one day; QTime::addSecs
    // wraps round at midnight.
    Game game{Account::member, {.prepare = [](auto& player) { player.world.skipTo(QTime{8, 0}); }}};
    openActivity(game, "_tubiao11");
    game.wait(1s);
    // The prefix accepts 09:50 to 09:59, so the check does not hang on how many seconds the
    // opening took.
    EXPECT_TRUE(game.textOf("OnlineGiftDialog/_timeshow").startsWith("09:5"));
    EXPECT_FALSE(game.get("OnlineGiftDialog/_getWard").isEnabled());
    game.shot("gifts/online");
    // It stands below its own button, whose second tap closes it.
    EXPECT_GE(
        game.get("OnlineGiftDialog/window").areaOnStage().top(), game.get("MainUI/_tubiao11").areaOnStage().bottom());
    game.tap("MainUI/_tubiao11");
    EXPECT_FALSE(game.shows("OnlineGiftDialog"));
    game.tap("MainUI/_tubiao11");
    EXPECT_TRUE(game.shows("OnlineGiftDialog"));

    // Moves both sides past the wait: the sandbox's clock by half an hour, and the client's own
    // countdown to its last second, so that the next tick finds the gift due. The client does not
    // read the sandbox's clock, so moving that alone would leave the button counting.
    const auto skipTheWait = [&] {
        game.player().world.skipTo(game.player().world.now().time().addSecs(1800));
        RoleData::get().onlineTime = 1;
        game.wait(1s);
    };
    skipTheWait();
    EXPECT_EQ(game.textOf("MainUI/_timeshow"), "可领取");
    game.tap("OnlineGiftDialog/_getWard");
    EXPECT_EQ(game.player().stamina, 140);

    skipTheWait();
    // Taking a gift closes the dialog, so this tap opens it again. Were it still open, the tap
    // would close it.
    game.tap("MainUI/_tubiao11");
    EXPECT_EQ(game.textOf("OnlineGiftDialog/_tl"), "+40");
    game.tap("OnlineGiftDialog/_getWard");
    skipTheWait();
    game.tap("MainUI/_tubiao11");
    game.tap("OnlineGiftDialog/_getWard");
    // 140 and the 40 of the second gift make 180. The third tap leaves that figure alone until the
    // alert is confirmed.
    EXPECT_EQ(game.player().stamina, 180) << "the third would overflow, so it asks first";
    game.confirmAlert();
    EXPECT_GE(game.player().stamina, 200);
    EXPECT_FALSE(game.shows("MainUI/_tubiao11"));
}

// The online gift and the VIP time count down on one timer, which starts at login only if the gift is counting down
// then: a gift due at login leaves both standing until the game is started again.

/// A gift of an hour, two minutes and six seconds away, and two seconds of VIP, shown in its dialog.
void countDownBoth(Game& game) {
    game.wait(2100ms);
    game.push(MSG_GET_ON_LINE_REWARD, R"({"inf": [3726, 1]})");
    game.push(MSG_NET_FLASH_RES, R"({"type": 15, "time": 2})");
    game.get<GiftDesk>("MainUI/gifts").showVip();
    game.wait(1s);
}

TEST(Gifts, CountdownsRunWhenTheGiftWasCountingDownAtLogin) {
    Game game{Account::member};
    countDownBoth(game);
    // One tick takes 3726 to 3725 seconds, which is 1:02:05. The label shows minutes and seconds
    // and leaves the hour out.
    EXPECT_EQ(game.textOf("MainUI/_timeshow"), "02:05");
    EXPECT_EQ(game.textOf("VipDialog/_timeLeft"), "0天00小时00分01秒");
    // The second tick uses up the two seconds of VIP, and the dialog turns to its state without
    // VIP.
    game.wait(1s);
    EXPECT_TRUE(game.shows("VipDialog/_notInfo"));
    EXPECT_FALSE(game.get("VipDialog/_reward").isEnabled());

    game.push(MSG_GET_ON_LINE_REWARD, R"({"inf": [0, 1]})");
    game.wait(2100ms);
    EXPECT_EQ(game.get("MainUI/_scaleCon0").y(), 0) << "a gift that is due opens the panel";
}

TEST(Gifts, CountdownsStandStillWhenTheGiftWasDueAtLogin) {
    Game game{Account::member, {.prepare = [](sandbox::Player& entrant) {
                  // The handler is registered before the player logs in, so the client hears at
                  // login that nought seconds are left and starts no timer.
                  entrant.world.when<sandbox::LoggedIn>([](sandbox::Player& player, const auto&) {
                      player.send(MSG_GET_ON_LINE_REWARD, json(R"({"inf": [0, 0]})"));
                  });
              }}};
    countDownBoth(game);
    // The pushed figure is stored whole: no tick has taken a second from it, where the test above
    // had lost one by now.
    EXPECT_EQ(RoleData::get().onlineTime, 3726);
    EXPECT_FALSE(game.get("MainUI/_timeshow").isVisible());
    EXPECT_EQ(game.textOf("VipDialog/_timeLeft"), "0天00小时00分02秒");

    game.push(MSG_GET_ON_LINE_REWARD, R"({"inf": [0, 1]})");
    game.wait(2100ms);
    EXPECT_FALSE(game.shows("VipDialog/_notInfo"));
    EXPECT_LT(game.get("MainUI/_scaleCon0").y(), 0) << "no tick sees the gift due";
}

TEST(Gifts, LoginGiftIsClaimedOnceOnTodaysRow) {
    Game game{Account::member};
    openActivity(game, "_landingBagBtn");
    game.shot("gifts/seven_days");
    EXPECT_FALSE(game.get("LandingBag/_onedayCon1/_lingQuBtn").isEnabled());
    EXPECT_FALSE(game.shows("LandingBag/_onedayCon0/_ware3"));

    game.sandbox.server.mute(MSG_TAKE_ON_LB);
    // Two taps while the answer is held back. The first has to block the second by itself, since
    // no reply has yet marked the row as taken.
    game.tap("LandingBag/_onedayCon2/_lingQuBtn");
    game.tap("LandingBag/_onedayCon2/_lingQuBtn");
    game.sandbox.server.release(MSG_TAKE_ON_LB);
    game.settle();
    EXPECT_EQ(game.requests(MSG_TAKE_ON_LB).size(), 1u);
    EXPECT_EQ(game.player().bag.count(17051), 2);

    game.wait(2s);
    game.tap("LandingBag/closeBtn");
    game.tap("MainUI/_landingBagBtn");
    EXPECT_TRUE(game.shows("LandingBag/_onedayCon2/lingquimg"));
    EXPECT_EQ(game.get("LandingBag/window").areaOnStage().topLeft(), QPointF(200, 92));
    game.tap("MainUI/_landingBagBtn");
    EXPECT_FALSE(game.shows("LandingBag")) << "its own button closes it again";
}

TEST(Gifts, FirstTopUpUnlocksItsGift) {
    Game game{Account::member};
    openActivity(game, "_firstPay");
    game.shot("gifts/first_top_up");
    // A canvas of 677 by 432 at (120, -50), 1.6 times as large, on every opening; its frame begins at the stage's top
    // edge, so that its title, its buttons and its close button are all on the stage.
    const auto expectPlaced = [&] {
        const Node& dialog = game.get("firstPayDialog");
        EXPECT_EQ(dialog.pos(), QPointF(120, -50));
        EXPECT_EQ(dialog.scale(), 1.6);
        EXPECT_EQ(dialog.size(), QSizeF(677, 432));
        // The dialog is at -50 and drawn 1.6 times as large, so its background has to begin at
        // 31.25 in the dialog's own units: 31.25 * 1.6 = 50. The tolerance takes up rounding.
        EXPECT_NEAR(game.get("firstPayDialog/background").areaOnStage().top(), 0, 0.01);
        for (const char* part : {"moveq", "closeBtn", "_payfor", "_getWard", "wp3"}) {
            EXPECT_TRUE(Stage::bounds.contains(game.get(QString("firstPayDialog/") + part).areaOnStage())) << part;
        }
    };
    expectPlaced();
    EXPECT_FALSE(game.get("firstPayDialog/_getWard").isEnabled());
    game.tap("firstPayDialog/closeBtn");
    openActivity(game, "_firstPay");
    expectPlaced();
    game.tap("firstPayDialog/_payfor");
    EXPECT_EQ(game.device->openedAddresses.size(), 1);

    // The payment is made on the sandbox's side while the dialog stays open. The button must
    // become usable from the server's news, without a new opening.
    sandbox::topUp(game.player(), 100);
    game.settle();
    game.tap("firstPayDialog/_getWard");
    EXPECT_EQ(game.player().bag.count(34700), 1);
    EXPECT_EQ(game.noticeText(), "首充礼包已放入背包！");
    EXPECT_FALSE(game.shows("MainUI/_firstPay"));
}

TEST(Gifts, FirstTopUpKeepsItsMeasureInAWideWindow) {
    Game game{Account::member, {.window = {2400, 1080}}};
    openActivity(game, "_firstPay");
    game.shot("gifts/first_top_up_wide");
    EXPECT_EQ(game.get("firstPayDialog").pos(), QPointF(120, -50));
    EXPECT_TRUE(Stage::bounds.contains(game.get("firstPayDialog/closeBtn").areaOnStage()));
}

TEST(Gifts, CodesAreFilteredAndJudged) {
    Game game{Account::member};
    game.tap("MainUI/giftCodeBtn");
    game.shot("gifts/code");
    game.tap("SeqDialog/sengNumber");
    EXPECT_EQ(game.noticeText(), "请先输入礼包码");
    game.wait(2s);
    // The order matters, since the second code is used up by the third's turn. Small letters are
    // refused; the hyphen, the space and the Chinese character are dropped, so the second entry
    // counts as VELBOR and the third finds it spent.
    for (const auto& [typed, verdict] : {std::pair{"velbor", "无效"}, {"VEL-BOR 礼", "成功"}, {"VELBOR", "用过"}}) {
        game.type("SeqDialog/numberInput", typed);
        game.tap("SeqDialog/sengNumber");
        EXPECT_TRUE(game.noticeText().contains(verdict)) << typed;
        game.wait(2s);
        // The dialog has closed after the verdict, and a new opening must not bring the old code
        // back.
        game.tap("MainUI/giftCodeBtn");
        EXPECT_EQ(game.get<TextInput>("SeqDialog/numberInput").text(), "");
    }
    EXPECT_EQ(game.lastRequest(MSG_USE_GAME_SN), json(R"({"sn": "VELBOR", "sid": 1})"));
}

TEST(Gifts, ArenaAndCityWarRewardsAreTaken) {
    Game game{Account::member, {.prepare = [](sandbox::Player& player) {
                  // Puts a rank of five digits into the login record. It lies far beyond 521, so
                  // the merit shown is the lowest, 1000.
                  player.world.when<sandbox::LoginRecord>(
                      [](auto&, const auto& login) { login.record.set("cidx", 10007); });
              }}};
    game.sandbox.server.mute(MSG_TAKE_COMPETE_REWARD);
    game.sandbox.server.mute(MSG_TAKE_CORPS_FIGHT_REWARD);
    openActivity(game, "_getArenaReward");
    game.shot("gifts/arena_reward");
    EXPECT_EQ(game.get<RankDigits>("arenaRewardDialog/_rank").digits(), "10007");
    EXPECT_EQ(game.textOf("arenaRewardDialog/_rewardText"), "获得战功：1000\n获得铜币：3000");
    game.tap("arenaRewardDialog/arenareward1");
    EXPECT_EQ(game.requests(MSG_TAKE_COMPETE_REWARD).size(), 1u);
    // An answer of 0 leaves the reward to be taken, and 1 removes its button.
    game.push(MSG_TAKE_COMPETE_REWARD, "0");
    EXPECT_TRUE(game.shows("MainUI/_getArenaReward"));
    game.push(MSG_TAKE_COMPETE_REWARD, "1");
    EXPECT_FALSE(game.shows("MainUI/_getArenaReward"));

    game.push(MSG_GET_CORPS_FIGHT_REWARD, "[12, 3]");
    game.tap("MainUI/_getGroupReward");
    game.shot("gifts/group_reward");
    EXPECT_EQ(game.textOf("groupRewardDialog/_reward"), "获得经验：3000\n获得铜币：15000\n获得战功：30");
    game.tap("groupRewardDialog/groupreward1");
    EXPECT_EQ(game.requests(MSG_TAKE_CORPS_FIGHT_REWARD).size(), 1u);
    // Here 0 is the answer that removes the button, the reverse of the arena's reward above.
    game.push(MSG_TAKE_CORPS_FIGHT_REWARD, "0");
    EXPECT_FALSE(game.shows("MainUI/_getGroupReward"));
}

TEST(Gifts, VipsTakeTheirRewards) {
    Game game{Account::veteran};
    auto& desk = game.get<GiftDesk>("MainUI/gifts");
    const int copper = game.player().copper;
    desk.showVip();
    game.settle();
    game.shot("gifts/vip");
    game.tap("VipDialog/_reward");
    EXPECT_EQ(game.player().copper, copper + 20000);
    EXPECT_EQ(game.textOf("VipDialog/_reward"), "已领");
    game.tap("VipDialog/closeBtn");
    game.wait(5s);

    desk.showZuntNewer();
    game.shot("gifts/platform_invitation");
    game.tap("nnv/gotIt");
    game.shot("gifts/platform_privileges");
    EXPECT_EQ(game.get<wupin>("vp/_wp26").itemid, 14101);
    EXPECT_FALSE(game.find("vp/_wp27"));
    game.tap("vp/_openYear");
    EXPECT_THAT(game.device->openedAddresses,
        ElementsAre("http://127.0.0.1:8090/lirra/index.shtml?aid=game1.yop&paytime=year"));
    game.tap("vp/gotIt");

    // Both fields are written before the dialogs are asked for, because the dialogs are filled
    // from them.
    RoleData::get().isZuntVip = 1;
    RoleData::get().vipLevel = 3;
    desk.getDailyGift();
    game.shot("gifts/platform_daily");
    EXPECT_TRUE(game.shows("vdr/_wp2") && game.shows("vdr/_lock"));
    EXPECT_FALSE(game.shows("vdr/_wp3"));
    game.tap("vdr/takeGift");
    EXPECT_EQ(game.noticeText(), "领取礼包成功");
    game.wait(5s);
    // With isZuntVip set, the call that opened nnv above opens niv instead, which has a gift to
    // take.
    desk.showZuntNewer();
    game.shot("gifts/platform_welcome");
    game.tap("niv/takeGift");
    EXPECT_EQ(game.player().bag.count(19041), 1);
}

TEST(OtherPlayers, CardAndListActOnTheirOwnPlayer) {
    Game game{Account::member};
    auto& players = MapData::get().currBasePlayers;
    // This has to stop the test before front(), which is undefined on an empty list.
    ASSERT_GE(players.size(), 2u);
    // A copy, not a reference: the list is resized below, which can move its elements.
    const MapPlayer met = players.front();

    HeroData::get().saveClickPlayerID = 7;
    tell(ModuleDictionary::MAINUI, &IBasePlayerCards::showOtherPlayerInfo, met.uid);
    EXPECT_EQ(game.textOf("otherPlayer/_name"), met.name);
    // A child of the main screen at (297, 1).
    EXPECT_EQ(game.get("otherPlayer").parentNode(), &game.get("MainUI"));
    EXPECT_EQ(game.get("otherPlayer").pos(), QPointF(297, 1));
    EXPECT_EQ(HeroData::get().saveClickPlayerID, 7) << "an open hero screen keeps paging through its own player";
    game.shot("main/player_card");
    game.sandbox.server.mute(MSG_NET_GET_ALL_HEROS);
    game.tap("otherPlayer/_addSee");
    EXPECT_EQ(game.lastRequest(MSG_NET_GET_ALL_HEROS)["uid"], met.uid);
    EXPECT_EQ(HeroData::get().saveClickPlayerID, met.uid);
    FriendData::get().allFriends.resize(50);
    game.tap("otherPlayer/_addFriend");
    EXPECT_EQ(game.noticeText(), "好友已满，不能再添加了");
    game.wait(2s);

    // The full list made for the refusal above would also stop the request sent from the list
    // below.
    FriendData::get().allFriends.clear();
    // Brings the list to exactly 15 rows, however many there were. The sixteenth, with a name of
    // its own, then stands alone on the second page.
    players.resize(15, met);
    players.push_back({.uid = 9, .name = "末位", .level = 3});
    game.tap("MainUI/_onlineBase");
    game.shot("main/online_list");
    EXPECT_EQ(game.get("_onlineList/_player14").y() - game.get("_onlineList/_player0").y(), 14 * 37.5);
    game.tap("_onlineList/_nextPage");
    EXPECT_FALSE(game.shows("_onlineList/_player1"));
    game.tap("_onlineList/_player0/addFriend");
    // Row 0 of the second page is entry 15 of the list. A row that forgot the page's offset would
    // send the name of the player met.
    EXPECT_EQ(game.lastRequest(MSG_ADD_FRI_RQS)["name"], "末位");

    tell(ModuleDictionary::MAINUI, &IBasePlayerCards::hidePlayerInfo);
    EXPECT_FALSE(game.shows("_onlineList") || game.shows("otherPlayer") || game.shows("MainUI/_onlineBase"));
}

} // namespace
} // namespace velbor
