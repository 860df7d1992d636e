/*
 * Plays the automatic fight window against the sandbox: a run costs 5 stamina and one minute a
 * fight. The tests set the player's stamina before the game starts, open the window by talking to
 * an NPC and move the game's clock, then compare the requests sent with what the window shows.
 */
#include "data/fight/fighting_data.h"
#include "shell/modules.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

using namespace CProtocol;

GameOptions withStamina(int stamina) {
    return {.prepare = [stamina](sandbox::Player& player) { player.stamina = stamina; }};
}

TEST(AutoFight, FightsOnceAMinuteWhileTheStaminaLasts) {
    // 27 stamina pays for five fights of 5, hence the five minutes shown, and leaves 2 at the end.
    Game game{Account::veteran, withStamina(27)};
    game.talkTo(1406, Function::autoFight);
    EXPECT_EQ(game.textOf("AutoFight/totalTime"), "所需时间：5分0秒");
    EXPECT_EQ(game.textOf("AutoFight/enemyList"), "敌军司令( lv29 )  *1 ");
    const QRectF area = game.get("AutoFight/startBtn").parentNode()->areaOnStage();
    EXPECT_EQ(area.left(), 130) << "where the window stands at its full size";
    EXPECT_EQ(area.bottom(), 646);
    game.shot("fight/auto_idle");

    game.tap("AutoFight/startBtn");
    game.wait(59s);
    EXPECT_THAT(game.requests(MSG_QUICK_FIGHT), IsEmpty());
    game.shot("fight/auto_started");
    // 249 seconds in, fights have been asked for at 60, 120, 180 and 240 seconds: four results are
    // there and one fight is left.
    game.wait(190s);
    EXPECT_EQ(game.lastRequest(MSG_QUICK_FIGHT), json(R"({"team": 1406, "num": 1})"));
    EXPECT_EQ(game.textOf("AutoFight/fightsLeft"), "1");
    EXPECT_THAT(game.textsOf("AutoFight/result4"), AllOf(Contains("第4仗"), Contains(HasText("赵铁军经验+220"))));
    game.shot("fight/auto_running");
    // 130 apart in the window's layout, drawn 1.6 times as large.
    EXPECT_NEAR(game.get("AutoFight/result4").areaOnStage().top() - game.get("AutoFight/result3").areaOnStage().top(),
        130 * 1.6, 0.5);

    game.wait(200s);
    EXPECT_EQ(game.player().stamina, 2);
    EXPECT_TRUE(game.shows("AutoFight/result5"));
    EXPECT_EQ(game.textOf("AutoFight/startBtn"), "开始战斗");
    game.tap("AutoFight/closeBtn");
    FightingData::get().FightTeamID = 7;
    loadModule(ModuleDictionary::AUTOFIGHT);
    EXPECT_THAT(game.textsOf("AutoFight/team"), ElementsAre("敌军部队", "每仗缴获"))
        << "nothing of the last team stays";
}

TEST(AutoFight, DoesNotStartWithoutStaminaOrAFormation) {
    Game game{Account::member, withStamina(4)};
    game.talkTo(Npc::bandit, Function::autoFight);
    game.tap("AutoFight/startBtn");
    EXPECT_THAT(game.noticeText(), HasText("体力不足"));

    game.wait(2s);
    // Takes every hero out of the formation. The stamina is still too low, so the notice shows
    // that the formation is checked first.
    for (sandbox::Hero& hero : game.player().heroes)
        hero.cell = 0;
    game.tap("AutoFight/startBtn");
    EXPECT_THAT(game.noticeText(), HasText("布阵"));
}

TEST(AutoFight, LateResultsDoNotSpendMoreThanWasChosen) {
    Game game{Account::member, withStamina(12)};
    game.talkTo(Npc::bandit, Function::autoFight);
    for (int tap = 0; tap < 3; ++tap)
        game.tap("AutoFight/nextBtn");
    EXPECT_EQ(game.textOf("AutoFight/chosenOption"), "战斗2次需体力10点");

    // The requests still go out but no result comes back. After five minutes there are just two,
    // so the limit does not depend on results arriving.
    game.sandbox.server.mute(MSG_QUICK_FIGHT);
    game.tap("AutoFight/startBtn");
    game.wait(300s);
    EXPECT_THAT(game.requests(MSG_QUICK_FIGHT), SizeIs(2));

    // Closing during a run raises an alert, and cancelling it keeps the window. The start button
    // then raises another, and once that is confirmed the choice stands at one fight.
    game.tap("AutoFight/closeBtn");
    game.cancelAlert();
    game.tap("AutoFight/startBtn");
    game.confirmAlert();
    EXPECT_EQ(game.textOf("AutoFight/chosenOption"), "战斗1次需体力5点");
    EXPECT_EQ(game.textOf("AutoFight/totalTime"), "所需时间：1分0秒");
}

} // namespace
} // namespace velbor
