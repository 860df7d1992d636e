/*
 * Checks the battlefield: what is set up from the fight data, how walks, blows and blasts run, and
 * how they report their end. The fixture fills ArmyData and FightingData first, loads the
 * animations, and then lets the field build itself from them. Tests start an action, let time pass
 * with wait or the Clock, and look at units, cells and the collected end events. Those events
 * matter most, because each started action owes exactly one.
 */
#include "core/spreadsheet.h"
#include "data/fight/fighting_data.h"
#include "data/heroes/army_data.h"
#include "platform/files.h"
#include "screens/fight/field/fight_field.h"
#include "shell/assets/fight_ani_loader.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

using namespace FightingEvent;

struct Field : testing::Test, StageRig {
    Field() {
        // Order matters: the units need the army sheet and the fight data, and init needs all of
        // it in place.
        ArmyData::get().processArmyInfo(*Spreadsheet::parse(*Files::get().read("cfg/ArmyInfo.xml")));
        // The hero stands on (7, 2), the foe on (8, 2), and unit 2 in column 15, which is off the
        // field. Of the mines, 1 and 30 have a cell and 36 has none.
        FightingData::get().getInitHeroDataEx(json(R"({"fid": [1, 1, 1, 2, 2, [[51110, 1], [51110, 30], [51110, 36]]],
            "base": [[9001, 12601, "关大山", 2, 1, 100, 0, 7, 2], [1, 13501, "", 1, 34, 100, 0, 8, 2],
                     [2, 13501, "", 1, 34, 100, 0, 15, 1]]})"));
        FightAniLoader::get().loadFightAnis(FightingData::get().getAllFightAni());
        settle();
        field.init();
        for (const char* type : {NPC_MOVE_FINISH, ATTACK_FINISH, BOMB_ANI_FINISH})
            field.on(type, [this](const Event& event) { ends << event.type; });
    }

    HeroInFieldEx& hero() { return *field.findUnit(9001); }
    HeroInFieldEx& foe() { return *field.findUnit(1); }

    FightField& field = Stage::get().content().add<FightField>("field", {.at = {200, 150}});
    QStringList ends;
};

TEST_F(Field, SetsUpWhatLiesOnItAndSkipsTheRest) {
    EXPECT_EQ(hero().direction(), PlayerDirection::RIGHT);
    EXPECT_EQ(foe().direction(), PlayerDirection::LEFT);
    EXPECT_THAT(textsOf("field"), UnorderedElementsAre("关大山", "刀匪"));
    // Mine 1 lies on (8, 1), the first cell of the far side, and mine 30 on (13, 5), its last.
    EXPECT_EQ(field.cellAt({8, 1})->itemId, 51110);
    EXPECT_EQ(field.cellAt({13, 5})->ownerType, FightFieldConst::FIELDBOMB);
    EXPECT_FALSE(find("mine36"));
}

TEST_F(Field, ANameAndBarStandOverTheBodyWhereverItStands) {
    // In the body's own coordinates, which are drawn 1.5 times as large: the name at (15, -50), the bar at (15, -30),
    // also when the unit walks into the cell in front of another and its name lies over that one's face.
    const auto standsOverhead = [&] {
        EXPECT_EQ(hero().scale(), 1.5);
        EXPECT_EQ(get("unit9001/name").pos(), QPointF(15, -50));
        EXPECT_EQ(get("unit9001/hp").pos(), QPointF(15, -30));
    };
    standsOverhead();
    field.startMoveAction(9001, {7, 2, 8, 3});
    wait(2s);
    // Makes sure that the walk really led to the overlap; otherwise the check after it would prove
    // little.
    EXPECT_TRUE(get("unit9001/name").areaOnStage().intersects(foe().mapRectToScene({16, 2, 28, 18})));
    standsOverhead();
}

TEST_F(Field, EveryActionReportsItsEndExactlyOnce) {
    // Actions that cannot be carried out must report as well, or whoever waits for the end would
    // wait forever.
    const struct {
        const char* what;
        Action act;
        QStringList expected;
    } cases[] = {
        {"a self-heal",
            [&] {
                field.playerAttackEx(9001, {{7, 2, 20}});
            },
            {ATTACK_FINISH}},
        {"a fatal blow to oneself",
            [&] {
                // Here a negative amount harms and a positive one heals. getDamage has it the
                // other way round: 100 there kills.
                field.playerAttackEx(9001, {{7, 2, -999}});
            },
            {ATTACK_FINISH}},
        {"a missing attacker",
            [&] {
                field.playerAttackEx(5, {{8, 2, -1}});
            },
            {ATTACK_FINISH}},
        {"a blow off the field",
            [&] {
                field.playerAttackEx(1, {{-4, 77, -1}});
            },
            {ATTACK_FINISH}},
        {"a missing walker",
            [&] {
                field.startMoveAction(5, {1, 1, 2, 2});
            },
            {NPC_MOVE_FINISH}},
        {"a walk off the field",
            [&] {
                field.startMoveAction(1, {8, 2, 8, 6});
            },
            {NPC_MOVE_FINISH}},
        {"a blast without a mine",
            [&] {
                field.startBombAction({9, 3});
            },
            {BOMB_ANI_FINISH}},
        {"a dying unit",
            [&] {
                foe().getDamage(100);
                field.startMoveAction(1, {8, 2, 9, 2});
                field.playerAttackEx(1, {{7, 2, -1}});
            },
            {NPC_MOVE_FINISH, ATTACK_FINISH}},
        {"two walks at once",
            [&] {
                field.startMoveAction(1, {8, 2, 9, 2});
                // Starts from the goal of the first walk while that is still under way; both must
                // report.
                field.startMoveAction(1, {9, 2, 10, 2});
            },
            {NPC_MOVE_FINISH, NPC_MOVE_FINISH}},
    };
    for (const auto& [what, act, expected] : cases) {
        // Each case begins on a field set up anew, so a unit killed before does not carry over.
        field.init();
        ends.clear();
        act();
        // The end must not arrive during the call itself, even if there was nothing to do.
        EXPECT_THAT(ends, IsEmpty()) << what;
        wait(3s);
        // Comparing the whole list after ample time also catches a second report.
        EXPECT_EQ(ends, expected) << what;
    }
}

TEST_F(Field, AUnitThatStepsOnAMineTakesItsBlastAndLeavesItsCellToTheNext) {
    field.startMoveAction(1, {8, 2, 8, 1});
    wait(1600ms);
    EXPECT_EQ(foe().direction(), PlayerDirection::LEFT) << "a walk along the column keeps the facing";
    // The blast's 100 takes all of the foe's hp. The mine disappears at once, while the unit stays
    // until its death has played.
    field.startBombAction({8, 1, {{8, 1, -100}}});
    EXPECT_FALSE(find("mine1"));
    EXPECT_TRUE(shows("blast"));
    ASSERT_TRUE(foe().isDying());

    // The hero enters the cell while the dead unit is still on it. Its removal must not clear the
    // cell, which by then belongs to 9001.
    field.startMoveAction(9001, {7, 2, 8, 1}, true);
    wait(1s);
    EXPECT_FALSE(field.findUnit(1));
    EXPECT_EQ(field.cellAt({8, 1})->ownerId, 9001);
    // The one NPC_MOVE_FINISH is the foe's: after this second the hero's walk has reported
    // nothing, though the cell is already his.
    EXPECT_THAT(ends, ElementsAre(NPC_MOVE_FINISH, BOMB_ANI_FINISH));
}

TEST_F(Field, AModelThatArrivesDuringAWalkIsTakenUpAtItsEndButNeverInADeath) {
    field.startMoveAction(9001, {7, 2, 5, 2});
    foe().getDamage(100);
    settle();
    // Both units still show the default model. The walking hero takes the loaded one once he has
    // arrived and keeps his facing, while the dying foe is passed over.
    field.OnePlayerAniLoader("heroMC1");
    field.OnePlayerAniLoader("EnemyMC0");
    EXPECT_TRUE(hero().isDefault() && foe().isDefault());
    wait(1600ms);
    EXPECT_FALSE(hero().isDefault());
    EXPECT_EQ(hero().direction(), PlayerDirection::LEFT);
}

TEST_F(Field, NumbersRiseOneAfterAnotherAndHealingStopsAtTheMaximum) {
    // The hp go from 100 to 80, then to 130 cut to 100, and the 0 counts as a miss. The three
    // numbers queue up, so at first only the 20 is visible.
    for (const int damage : {20, -50, 0})
        hero().getDamage(damage);
    EXPECT_EQ(hero().dataInfo().hp, 100);
    // The 20 has two digits, num0 and num1, hence no num2.
    EXPECT_TRUE(shows("HeadCutHp/num1"));
    EXPECT_FALSE(shows("HeadCutHp/num2") || shows("HeadAddHp"));

    Clock::get().advanceFrames(30);
    EXPECT_EQ(get("HeadCutHp").y(), get("HeadAddHp").y() - 90);
    // Digit d lies on frame d + 1, so frame 6 is the 5 of "50": the number tells the whole
    // healing, not the 20 that took effect.
    EXPECT_EQ(get<Clip>("HeadAddHp/num0").currentFrame(), 5 + 1);
    // By frame 99 the miss is still up, and frame 100 ends the last of the three.
    Clock::get().advanceFrames(69);
    EXPECT_TRUE(shows("MissHeadAni"));
    Clock::get().advanceFrames(1);
    EXPECT_FALSE(shows("unit9001/headAni"));
}

TEST_F(Field, ANumberContainerPutInPlaceStandsOverItsCellWithNothingQueued) {
    auto& numbers = get<HeadAniContainer>("unit9001/headAni");
    EXPECT_EQ(numbers.pos(), QPointF(-170, -240));
    hero().getDamage(20);
    numbers.showHpAni(-30);
    numbers.showMissAni();
    // Drops what is showing and queued, and ignores its arguments: the position stays fixed
    // relative to the unit.
    numbers.initPos(12, 34);
    EXPECT_EQ(numbers.pos(), QPointF(-170, -240)) << "whatever it is given";
    // Looks in at intervals over 100 frames, the time that three queued numbers need, so a
    // leftover one would be seen.
    for (int frame = 0; frame < 100; frame += 20) {
        EXPECT_FALSE(shows("unit9001/headAni")) << frame;
        Clock::get().advanceFrames(20);
    }

    QStringList reported;
    numbers.on(ANI_LABEL_FINISH, [&](const Event& event) { reported << event.type; });
    // The finish event comes within this call, so whoever waits for the numbers goes on even when
    // there are none.
    numbers.startShowMotion();
    EXPECT_THAT(reported, ElementsAre(ANI_LABEL_FINISH)) << "an empty queue ends at once";
    EXPECT_FALSE(shows("unit9001/headAni"));
}

} // namespace
} // namespace velbor
