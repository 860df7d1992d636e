/*
 * Plays the hero challenges, the arena and the tower from a player's side against a sandbox
 * server. A test builds its own Game, opens a screen by a tap, an activity or a pushed message,
 * and then checks what is shown, which requests went out and what stands in the shared data
 * objects. Pushes put a screen into a state that play would reach slowly, and a muted message
 * leaves a request without its answer, so that the time in between can be examined. Node names
 * count heroes and levels from 0, while messages count them from 1. The steps within a test build
 * on one another, so their order matters.
 */
#include "data/challenges/arena_data.h"
#include "data/challenges/hero_copy_data.h"
#include "data/fight/fighting_data.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/challenges/tower/new_tower_copy.h"
#include "shell/bundle.h"
#include "shell/modules.h"
#include "tests/journeys/activities.h"
#include "tests/support/fights.h"
#include "widgets/rank_digits.h"

namespace velbor {
namespace {

using namespace CProtocol;

// Taps the stage at the middle of the node's area instead of handing the path to tap(). It is for
// nodes that are expected not to react, where the check that follows is that no request went out.
void tapEvenIfDead(Game& game, const QString& path) {
    game.tapAt(game.get(path).areaOnStage().center());
}

// The veteran starts in the middle of a run against hero4, whose next level is level2. The test
// plays that run to its end.
TEST(HeroCopy, ClearingTheLastLevelOpensTheNextHero) {
    Game game{Account::veteran};
    openActivity(game, "_HeroCopy");
    game.shot("challenges/copy_heroes");
    // The tip belongs to a press that is held, so its text is read before the release, and the
    // release comes before the next tap.
    game.hold("HeroCopy/hero4", 1200ms);
    EXPECT_THAT(game.textOf("tips/textTip"), AllOf(HasText("雪岭追击"), HasText("50级")));
    game.shot("challenges/copy_hero_tip");
    game.release();
    game.tap("HeroCopy/hero5");
    EXPECT_EQ(game.noticeText(), "先击败前面的头目，才能挑战这一位");
    game.wait(2s);

    game.tap("HeroCopy/hero4");
    game.shot("challenges/copy_levels");
    EXPECT_EQ(game.textOf("levelPage/level2/name"), "林中冷枪");
    // level1 lies behind the run and level3 ahead of it. Neither may start a fight, so the list of
    // start requests must still be empty before the loop.
    tapEvenIfDead(game, "levelPage/level1");
    tapEvenIfDead(game, "levelPage/level3");
    EXPECT_THAT(game.requests(MSG_START_HERO_FB_FIGHT), IsEmpty());

    // Nodes count from 0 and the request from 1: level2 sends idx 3 and level5, the last, sends
    // idx 6, with id 5 for hero4. Leaving the fight is part of the pass, as the next level opens
    // only once this one is won.
    for (int index = 2; index < 6; ++index) {
        game.tap("levelPage/level" + str(index));
        EXPECT_EQ(game.lastRequest(MSG_START_HERO_FB_FIGHT), Value::object({{"id", 5}, {"idx", index + 1}}));
        leaveFight(game);
    }
    // Winning the last level closes the page by itself, marks hero4 as cleared and takes the lock
    // from hero5.
    EXPECT_FALSE(game.shows("levelPage"));
    EXPECT_TRUE(game.shows("HeroCopy/hero4/cleared"));
    EXPECT_FALSE(game.shows("HeroCopy/hero5/lock"));
    // Only the first hero's defeat is seen to raise this state in these tests, so the fifth hero's
    // must leave it at 0.
    EXPECT_EQ(FightingData::get().FightHeroCopyState, 0);
}

// The levels of hero0 can be looked at while the run against hero4 goes on, but not fought.
// Confirming the question replaces the page with that of the running hero, and the title shows the
// change.
TEST(HeroCopy, ARefusedLevelLeadsBackToTheRunningHero) {
    Game game{Account::veteran};
    openActivity(game, "_HeroCopy");
    game.tap("HeroCopy/hero0");
    EXPECT_EQ(game.textOf("levelPage/title"), "独眼胡三");
    game.tap("levelPage/level2");
    EXPECT_THAT(game.textsOf("question"), Contains("请先完成或放弃正在进行的挑战。"));
    game.tap("question/button0");
    EXPECT_EQ(game.textOf("levelPage/title"), "白马骑尉");
    game.tap("levelPage/level2");
    // The same node, level2, now starts a fight for id 5, so the page has changed its hero and not
    // just its title.
    EXPECT_EQ(game.lastRequest(MSG_START_HERO_FB_FIGHT), Value::object({{"id", 5}, {"idx", 3}}));
}

TEST(HeroCopy, AProgressPushFromBeforeTheScreenIsAppliedOnce) {
    Game game{Account::veteran};
    // This arrives while the screen is closed, so it has to be kept until the opening in the next
    // line. It then takes the player to the levels of the fifth hero, with level1 passed because
    // idx 3 is next.
    game.push(MSG_FLUSH_HERO_FB_INF, R"({"inf": [5, 3]})");
    game.push(MSG_GET_HERO_FB_ENEMY, R"({"inf": [5, 5, 3], "times": [2, 2]})");
    EXPECT_EQ(game.textOf("levelPage/title"), "白马骑尉");
    EXPECT_TRUE(game.shows("levelPage/level1/passed"));
    game.tap("levelPage/leaveBtn");
    // The last number is 1, a hero not yet begun, and such an opening stays on the row. The levels
    // could therefore appear only if the kept push were used again.
    game.push(MSG_GET_HERO_FB_ENEMY, R"({"inf": [5, 5, 1], "times": [2, 2]})");
    EXPECT_TRUE(game.shows("HeroCopy"));
    EXPECT_FALSE(game.shows("levelPage")) << "the push is not applied again";
}

TEST(HeroCopy, AnOpeningDuringARunGoesStraightToItsLevels) {
    Game game{Account::veteran};
    // With no answer to a start request no fight begins, so the level page stays and its leave
    // button can be tapped after level3.
    game.sandbox.server.mute(MSG_START_HERO_FB_FIGHT);
    // Hero 3 with level 4 next is a run under way. Even so the screen stays on the row until a
    // progress push has come, which the next push supplies while the screen is open.
    game.push(MSG_GET_HERO_FB_ENEMY, R"({"inf": [3, 3, 4], "times": [0, 0]})");
    EXPECT_FALSE(game.shows("levelPage")) << "no progress has been pushed since start-up";
    game.push(MSG_FLUSH_HERO_FB_INF, R"({"inf": [3, 4]})");
    ASSERT_TRUE(game.shows("levelPage"));

    game.tap("levelPage/leaveBtn");
    game.push(MSG_GET_HERO_FB_ENEMY, R"({"inf": [3, 3, 4], "times": [0, 0]})");
    ASSERT_TRUE(game.shows("levelPage")) << "every opening, as long as the run goes on";
    game.shot("challenges/copy_reopened_run");
    EXPECT_EQ(game.textOf("levelPage/title"), game.textOf("HeroCopy/hero2/name"));
    // Level 4 of the message is node level3: level2 before it is passed, and level3 itself is
    // neither passed nor locked. Tapping it sends idx 4 again.
    EXPECT_TRUE(game.shows("levelPage/level2/passed"));
    EXPECT_FALSE(game.shows("levelPage/level3/passed") || game.shows("levelPage/level3/lock"));
    game.tap("levelPage/level3");
    EXPECT_EQ(game.lastRequest(MSG_START_HERO_FB_FIGHT), Value::object({{"id", 3}, {"idx", 4}}));

    game.tap("levelPage/leaveBtn");
    game.push(MSG_GET_HERO_FB_ENEMY, R"({"inf": [4, 4, 1], "times": [0, 0]})");
    EXPECT_TRUE(game.shows("HeroCopy"));
    EXPECT_FALSE(game.shows("levelPage")) << "a hero not yet begun opens on the row";
}

// Uses up the two free attempts, so that the third start offers the item from the bag instead of a
// fight. Declining that offer must leave the level ready to be tapped again.
TEST(HeroCopy, ADeclinedItemOfferLeavesTheLevelsWorking) {
    Game game{Account::veteran, {.prepare = [](auto& player) { player.bag.add({14103, 1}); }}};
    openActivity(game, "_HeroCopy");
    game.tap("HeroCopy/hero4");
    // The first abandon ends the run the veteran came with and the count still reads 0/2. The two
    // fights that follow bring it to 1/2 and 2/2. The last pass taps level0 as well, but gets the
    // offer, so there is no fight to leave.
    for (int attempt = 0; attempt <= 2; ++attempt) {
        game.tap("levelPage/abandonBtn");
        EXPECT_EQ(game.textOf("HeroCopy/freeCount"), str(attempt) + "/2");
        game.tap("HeroCopy/hero0");
        game.tap("levelPage/level0");
        if (attempt < 2)
            leaveFight(game);
    }
    game.tap("useBook/closeBtn");
    // The same level is tapped after the refusal and must bring the offer back. Accepting it this
    // time leads to a fight that counts as an item attempt, not a free one.
    game.tap("levelPage/level0");
    game.tap("useBook/sureBtn");
    leaveFight(game);
    EXPECT_TRUE(game.shows("levelPage/level0/passed"));
    game.tap("levelPage/abandonBtn");
    EXPECT_EQ(game.textOf("HeroCopy/itemCount"), "1/2");
    game.tap("HeroCopy/buyLink");
    EXPECT_EQ(game.lastRequest(MSG_GET_SELECT_ITEM_NEED), json(R"({"id": 14103, "num": 1})"));
}

TEST(HeroCopy, FollowsTheLatestProgressAndCounts) {
    Game game{Account::veteran};
    // Set before the screen opens, so that the guide arrow is there when it is drawn. The flag is
    // shared data and is expected to be down again after the first start request.
    XinShouYinDaoData::get().isOpenZhuLuQunXiong = true;
    // Both counts stand at their limit of 2, so a tap on the hero gives a notice and no level
    // page.
    game.push(MSG_GET_HERO_FB_ENEMY, R"({"inf": [1, 1, 1], "times": [2, 2]})");
    game.shot("challenges/copy_guided");
    // The arrow at the first poster leaves the words of the strip beside it to be read.
    EXPECT_EQ(game.textOf("HeroCopy/leftStrip"), "缉\n拿\n顽\n敌");
    EXPECT_FALSE(game.guideArrowArea().intersects(game.get("HeroCopy/leftStrip").areaOnStage()));
    EXPECT_FALSE(game.shows("HeroCopy/buyLink"));
    game.tap("HeroCopy/hero0");
    EXPECT_EQ(game.noticeText(), "今日的挑战次数已经用完");
    game.wait(2s);
    // Sets the free count back to 0 with the screen open. The same tap now leads to the levels, so
    // the counts are read at the tap and not kept from the opening.
    game.push(MSG_FLUSH_HERO_FB_TIMES, "[0, 2]");
    game.tap("HeroCopy/hero0");
    game.shot("challenges/copy_levels_guided");

    // The first request stays unanswered, so the second tap falls into the time of waiting and
    // must not send another.
    game.sandbox.server.mute(MSG_START_HERO_FB_FIGHT);
    game.tap("levelPage/level0");
    game.tap("levelPage/level0");
    EXPECT_THAT(game.requests(MSG_START_HERO_FB_FIGHT), SizeIs(1));
    EXPECT_FALSE(XinShouYinDaoData::get().isOpenZhuLuQunXiong);
    // A hero has six levels, so 7 is one past the last and says that the hero is beaten. For hero
    // 1 this raises the state to 1.
    game.push(MSG_FLUSH_HERO_FB_INF, R"({"inf": [1, 7]})");
    EXPECT_EQ(FightingData::get().FightHeroCopyState, 1);
    // Put back by hand, as the check after the next push could not otherwise tell a new 1 from the
    // old one.
    FightingData::get().FightHeroCopyState = 0;
    game.push(MSG_FLUSH_HERO_FB_INF, R"({"inf": [2, 7]})");
    EXPECT_EQ(FightingData::get().FightHeroCopyState, 0) << "the second hero beaten is no story of the first";

    // That push is not applied a second time, and an opening frees a request that was never answered.
    game.tap("HeroCopy/hero1");
    // Leaves one more request without an answer. The opening two steps later must set couldFight
    // to 0 although that answer never came.
    game.tap("levelPage/level0");
    game.tap("levelPage/leaveBtn");
    // Level 6 of hero 8 is next, which is node level5, so level4 is the last one passed. The
    // levels open at once because progress was pushed earlier in this test.
    game.push(MSG_GET_HERO_FB_ENEMY, R"({"inf": [8, 8, 6], "times": [0, 0]})");
    EXPECT_EQ(HeroCopyData::get().couldFight, 0);
    EXPECT_EQ(game.textOf("levelPage/title"), game.textOf("HeroCopy/hero7/name")) << "straight to the run";
    EXPECT_TRUE(game.shows("levelPage/level4/passed"));
    game.shot("challenges/copy_last_levels");
    game.push(MSG_FLUSH_HERO_FB_INF, R"({"inf": [8, 7]})");
    EXPECT_TRUE(game.shows("HeroCopy/hero7/cleared"));
    game.shot("challenges/copy_all_cleared");
}

// Gives the rank as the digits the widget holds, so two ranks can be compared as text. A caller
// that calculates with it converts it first.
QString rankOn(Game& game, const QString& path) {
    return game.get<RankDigits>("Arena/" + path + "/rank").digits();
}

TEST(ArenaJourney, AWinTakesTheOpponentsPlaceAndCanBeReplayed) {
    Game game{Account::veteran};
    openActivity(game, "_openArena");
    // Read before the fight, because the winner takes this rank and the cards may show other
    // players afterwards.
    const QString target = rankOn(game, "card4");
    const int merit = game.player().merit;
    game.tap("Arena/card4");
    leaveFight(game);
    EXPECT_EQ(rankOn(game, "own"), target);
    EXPECT_EQ(game.player().merit, merit + 500);
    EXPECT_EQ(game.textOf("Arena/fightsLeft"), "9");
    game.wait(2s);
    // The cooling time is five minutes, and two seconds of it have been waited out.
    EXPECT_EQ(game.textOf("Arena/cooling/time"), "04:58");
    game.shot("challenges/arena");
    game.hold("Arena/ownBox", 1200ms);
    // The reward falls by 1500 with each place: for rank 10 the tip must hold 71000 - 15000 =
    // 56000.
    EXPECT_THAT(game.textOf("tips/textTip"), HasText(str(71000 - 1500 * target.toInt())));
    game.shot("challenges/arena_reward_tip");
    game.release();

    // The log's link plays the fight again. LinkFight is 1 while it runs and must be 0 after it,
    // or a later fight could be taken for a replay.
    game.tapLink("Arena/log/line0", "回放");
    EXPECT_EQ(FightingData::get().LinkFight, 1);
    leaveFight(game);
    EXPECT_EQ(FightingData::get().LinkFight, 0);

    // Taken after the fight and the replay, so that the difference below holds just the two
    // purchases, 5 and 10 gold.
    const int gold = game.player().gold;
    game.tap("Arena/speedUpBtn");
    game.tap("simpleDialog/suerBuy");
    EXPECT_TRUE(game.shows("Arena/ready"));
    game.tap("Arena/buyBtn");
    game.shot("challenges/arena_buy");
    game.tap("simpleDialog/suerBuy");
    EXPECT_EQ(game.textOf("Arena/fightsLeft"), "10");
    EXPECT_EQ(game.player().gold, gold - 5 - 10);

    game.tap("Arena/rankListBtn");
    game.shot("challenges/arena_rank_list");
    // The second player has 0 as last value and is left out, and the places close up: the third
    // player stands in row1 as number 2, and there is no row2.
    game.push(MSG_GET_COMPETE_RANK, R"([["甲", 30, 12], ["乙", 28, 0], ["丙", 25, 7]])");
    EXPECT_THAT(game.textsOf("arenaRankList/row1"), ElementsAre("2", "丙", "25", "班长2星"));
    EXPECT_FALSE(game.shows("arenaRankList/row2"));
}

TEST(ArenaJourney, RankFiguresAndRankRowsStandAtTheMeasuresOfTheirLayout) {
    Game game{Account::veteran};
    openActivity(game, "_openArena");
    // The entry with id 1003 is the player's own and fills the own rank, while the other becomes
    // card0. Both ranks have four digits, so one loop can measure both.
    game.push(MSG_GET_COMPETE_INFO,
        R"({"cd": [0, 1, [0, 0]], "usrs": [[9, "甲", 2, 35, 4321], [1003, "", 1, 60, 1234]], "ad": []})");
    // Places of 15 by 15 in the arena's layout, which is drawn 1.3 times as large.
    constexpr double slot = 15 * 1.3;
    for (const char* path : {"Arena/card0/rank", "Arena/own/rank"}) {
        // The widget's origin is the corner of its first place.
        const QPointF corner = game.get(QString{path}).mapToScene(0, 0);
        for (int digit = 0; digit < 4; ++digit) {
            const QRectF figure = game.get(QString{path} + "/digit" + str(digit)).areaOnStage();
            // The middle of a place is half a slot in and half a slot down. With a slot of 19.5,
            // digit 0 is centred 9.75 from the corner and digit 3 at 68.25.
            const QPointF middle = corner + QPointF{(digit + 0.5) * slot, slot / 2};
            EXPECT_NEAR(figure.center().x(), middle.x(), 1) << path << " " << digit;
            EXPECT_NEAR(figure.center().y(), middle.y(), 1.5) << path << " " << digit;
        }
    }
    // A rank of five digits takes a fifth place of the same size.
    game.push(MSG_GET_COMPETE_INFO,
        R"({"cd": [0, 1, [0, 0]], "usrs": [[9, "甲", 2, 35, 10005], [1003, "", 1, 60, 1234]], "ad": []})");
    // Read again after the push, so that the measurement holds even if the fifth digit has moved
    // the widget.
    const QPointF corner = game.get("Arena/card0/rank").mapToScene(0, 0);
    for (int digit = 0; digit < 5; ++digit) {
        const QRectF figure = game.get("Arena/card0/rank/digit" + str(digit)).areaOnStage();
        EXPECT_NEAR(figure.center().x(), corner.x() + (digit + 0.5) * slot, 1) << digit;
        // The own rank still has four digits, so its figure serves as the measure: a longer number
        // must not make its figures narrower.
        EXPECT_NEAR(figure.width(), game.get("Arena/own/rank/digit0").areaOnStage().width(), 0.5) << digit;
    }
    game.tap("Arena/rankListBtn");
    game.push(MSG_GET_COMPETE_RANK, R"([["甲", 30, 12], ["乙", 28, 9], ["丙", 25, 7]])");
    // One row 25 under another.
    for (const char* row : {"arenaRankList/row0", "arenaRankList/row1", "arenaRankList/row2"})
        EXPECT_NEAR(game.get(row).areaOnStage().height(), 25, 0.01) << row;
    EXPECT_NEAR(game.get("arenaRankList/row2").y() - game.get("arenaRankList/row1").y(), 25, 0.01);
    game.shot("challenges/arena_rank_rows");
}

TEST(ArenaJourney, ShowsLimitsAndForgetsARefusedChallenge) {
    Game game{Account::veteran};
    // Set before the opening so that the arrow is shown. A challenge takes it down again, which is
    // checked further on.
    XinShouYinDaoData::get().isOpenJinJiChang = true;
    openActivity(game, "_openArena");
    // The arrow turns to the opponents once they have come.
    game.wait(200ms);
    game.shot("challenges/arena_guided");
    // A record with no fight left and no purchase left. It has one opponent besides the player, so
    // there is a card0 but no card1.
    game.push(MSG_GET_COMPETE_INFO,
        R"({"cd": [0, 10, [15, 15]], "usrs": [[9, "甲", 2, 35, 10005], [1003, "", 1, 60, 1234]], "ad": []})");
    EXPECT_EQ(rankOn(game, "card0"), "10005");
    EXPECT_FALSE(game.shows("Arena/card1"));
    EXPECT_EQ(game.textOf("Arena/ready"), "今日的挑战次数已经用完");
    game.shot("challenges/arena_spent");
    game.tap("Arena/buyBtn");
    EXPECT_EQ(game.noticeText(), "今日不能再购买挑战次数了");
    game.wait(2s);

    // Holds back the answer to the challenge. ArenaFight is set by the tap itself, so leaving the
    // arena has to clear it, or the next fight would count as an arena fight.
    game.sandbox.server.mute(MSG_FIGHT_PVE_EX_START);
    game.tap("Arena/card0");
    EXPECT_EQ(FightingData::get().ArenaFight, 1);
    EXPECT_FALSE(XinShouYinDaoData::get().isOpenJinJiChang);
    game.tap("Arena/returnBtn");
    EXPECT_EQ(FightingData::get().ArenaFight, 0);
    // Changed between two visits, so the title shown next must be read at the opening.
    RoleData::get().currentJunXian = 7;
    openActivity(game, "_openArena");
    EXPECT_EQ(game.textOf("Arena/junXian"), "班长2星") << "the rank held now, not that of the first visit";
    // The pushed record without fights is gone too: the arena has taken the server's record again
    // on opening.
    EXPECT_EQ(game.textOf("Arena/fightsLeft"), "10");
}

// The record is withheld until the waiting screen gives up. Leaving the arena then has to end its
// interest in the record, and a new opening has to begin the wait from the start.
TEST(ArenaJourney, AnArenaLeftWhileItsRecordIsLateAsksNothingWhileItIsAwayAndWaitsAfreshWhenOpenedAgain) {
    Game game{Account::veteran};
    const Bundle common{"common"};
    game.sandbox.server.mute(MSG_GET_COMPETE_INFO);
    openActivity(game, "_openArena");
    game.wait(40s);
    EXPECT_EQ(game.textOf("Arena/wait/word"), common("noAnswer"));
    game.tap("Arena/returnBtn");

    // A connection made again while the arena is away asks nothing for it.
    EXPECT_EQ(askedOverAConnectionMadeAgain(game, MSG_GET_COMPETE_INFO), 0u);

    expectToWaitAfreshWhenOpenedAgain(game, "_openArena", "Arena", MSG_GET_COMPETE_INFO);
    EXPECT_TRUE(game.shows("Arena/times"));
}

// Speaks to the sandbox directly, without a screen. The first request is answered with 1 and adds
// merit, the second with 0. A reward rank above 0 is needed first, or there would be nothing to
// pay.
TEST(ArenaJourney, TheRankRewardIsPaidOnce) {
    Game game{Account::veteran};
    ASSERT_GT(ArenaData::get().rewardRank, 0);
    const int merit = game.player().merit;
    EXPECT_EQ(game.sandbox.request(game.player(), MSG_TAKE_COMPETE_REWARD).toInt(), 1);
    EXPECT_GT(game.player().merit, merit);
    EXPECT_EQ(game.sandbox.request(game.player(), MSG_TAKE_COMPETE_REWARD).toInt(), 0);
}

TEST(Tower, ClimbsWhileClosedAndStopsAfterTheAbortedFloor) {
    Game game{Account::veteran};
    game.talkTo(Npc::towerKeeper, Function::tower);
    game.shot("challenges/tower_start");
    game.tap("NewTowerCopy/startBtn");
    game.wait(6s);
    EXPECT_EQ(game.get("NewTowerCopy/mask").areaInParent(), QRectF(77, 36, 528, 9));

    game.tap("NewTowerCopy/closeBtn");
    // The climb goes on with the window closed: 6 and 62 seconds make 68 since the start. The push
    // then brings the window back with the floor reached meanwhile and 3 seconds left on the
    // countdown.
    game.wait(62s);
    game.push(MSG_GET_TOWER_FB_INF);
    EXPECT_EQ(game.textOf("NewTowerCopy/slot0"), "12");
    EXPECT_EQ(game.textOf("NewTowerCopy/countdown"), "3");
    game.shot("challenges/tower_climb");
    // Waits out the countdown, so that the abort falls just after a floor has ended.
    game.wait(3s);
    game.tap("NewTowerCopy/abortBtn");
    EXPECT_THAT(game.requests(MSG_STOP_TOWER_FIGHT), SizeIs(1));
    game.wait(1s);
    EXPECT_EQ(game.textOf("NewTowerCopy/attempts"), "一次免费/一次道具");

    game.tap("NewTowerCopy/formationBtn");
    // The formation window is opened from the tower and closed first. The tower must still be
    // there beneath it to be closed in turn.
    game.tap("SetArmy/closeBtn");
    game.tap("NewTowerCopy/closeBtn");
    EXPECT_FALSE(game.shows("NewTowerCopy"));
}

TEST(Tower, BuysTheItemOfAnAttemptByItself) {
    Game game{Account::veteran};
    game.talkTo(Npc::towerKeeper, Function::tower);
    auto* tower = getDataByName<NewTowerCopy>(ModuleDictionary::NEWTOWERCOPY);
    ASSERT_TRUE(tower);
    // Called on the window object itself, which is why the pointer is checked first. The request
    // has to be settled before the dialog can be looked for.
    tower->quickBuy();
    game.settle();
    EXPECT_EQ(game.lastRequest(MSG_GET_SELECT_ITEM_NEED), json(R"({"id": 11030, "num": 1})"));
    ASSERT_TRUE(game.shows("quickBuy"));
    EXPECT_EQ(game.textOf("quickBuy/_buyBut"), Bundle{"common"}("quickbuydialog3")) << "a purchase by itself";
    game.tap("quickBuy/_buyBut");
    EXPECT_THAT(game.requests(MSG_BUY_ITEMS), SizeIs(1));
}

} // namespace
} // namespace velbor
