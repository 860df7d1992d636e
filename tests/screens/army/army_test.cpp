/*
 * Checks the limits that a rank sets, the plan of laid mines, and the two dialogs that edit mines
 * and squad. MinePlan is tested alone, while the dialogs run on the stage, where taps and drags
 * must produce the right sends, alerts and visible items. Both dialog tests load the pictures and
 * settle before they build their dialog. Fighters come from the shared FightingData, and the mine
 * stock arrives as a server reply.
 */
#include "data/fight/fighting_data.h"
#include "screens/army/mines/mine_plan.h"
#include "screens/army/mines/set_bomb_panel.h"
#include "screens/army/rank_limits.h"
#include "screens/army/squad/set_armys_dialog.h"
#include "shell/assets/game_pic_loader.h"
#include "tests/replies/replies_fixture.h"

namespace velbor {
namespace {

TEST(ArmyRules, RanksAllowHeroesAndMines) {
    // Each row is a rank with its heroes and mines, mostly taken next to a step: rank 4 still
    // allows 2 heroes, rank 5 allows 3. Above rank 40 the mines drop to 0 while the heroes stay at
    // 5.
    constexpr std::array<int, 3> cases[] = {{0, 1, 1}, {2, 1, 1}, {3, 2, 1}, {4, 2, 1}, {5, 3, 2}, {8, 4, 2}, {9, 4, 3},
        {11, 5, 3}, {33, 5, 9}, {34, 5, 10}, {40, 5, 10}, {41, 5, 0}};
    for (const auto& [rank, heroes, mines] : cases) {
        EXPECT_EQ(RankLimits::heroes(rank), heroes) << rank;
        EXPECT_EQ(RankLimits::mines(rank), mines) << rank;
    }
    EXPECT_EQ(RankLimits::heroesLeft(0, 0), 0);
    // Rank 3 allows 2 heroes, so 3 in use give 2 - 3 = -1; the result is not cut off at 0.
    EXPECT_EQ(RankLimits::heroesLeft(3, 3), -1);
}

TEST(ArmyRules, AKindLaidBeyondItsStockLeavesTheField) {
    MinePlan plan;
    // Kind 7 is laid on more cells than its stock of 2 and is taken off altogether, not just down
    // to 2. Kind 8 keeps cell 9, but its entry for cell 21 is dropped.
    EXPECT_TRUE(
        plan.load(json(R"({"its": [[7, 2], [8, 2]], "BFP": [[7, 1], [7, 2], [7, 3], [7, 9], [8, 9], [8, 21]]})")));
    EXPECT_THAT(plan.layout(), ElementsAre(IntPair{8, 9}));

    EXPECT_TRUE(plan.lay(8, 4));
    // Both mines of kind 8 now lie on cells 9 and 4, so none is left for a third cell.
    EXPECT_FALSE(plan.lay(8, 5));
    EXPECT_TRUE(plan.lay(8, 9)) << "onto its own kind it takes no more";
    // Replaces the 8 on cell 9; the swap below then carries this 7 to cell 1.
    EXPECT_TRUE(plan.lay(7, 9));
    plan.swap(4, 4);
    plan.swap(9, 1);
    EXPECT_THAT(plan.layout(), ElementsAre(IntPair{7, 1}, IntPair{8, 4}));
}

using MinePanel = RepliesFixture;

TEST_F(MinePanel, InitLaysOutTheStoredMinesAgain) {
    GamePicLoader::get().loadPicRes();
    settle();
    auto& panel = Stage::get().content().add<SetBombPanel>("bombPanel");
    EXPECT_THAT(effectsOf([&] { panel.init(); }), IsEmpty()) << "nothing is known before the stock comes";
    EXPECT_EQ(textOf("bombPanel/_allowdrag"), "");

    reply(CProtocol::MSG_GET_FIGHT_BOMB, R"({"its": [[51110, 3], [52110, 1], [53110, 1], [53111, 1], [53112, 1],
        [53113, 1], [53114, 1], [53115, 1], [53116, 1], [53117, 1], [61110, 1]], "BFP": [[51110, 2], [52110, 7]]})");
    // Fields count from 0 and cells from 1, so _fieldBomb1 is cell 2. Tapping it takes 51110 away,
    // and the layout sent holds the remaining mine only.
    EXPECT_THAT(effectsOf([&] { tap("bombPanel/_fieldBomb1"); }), Contains(R"(send 165 {"d":[[52110,7]]})"));
    EXPECT_FALSE(shows("bombPanel/_fieldBomb1/_item"));
    tap("pageshow/_nextPage");
    ASSERT_EQ(textOf("pageshow/_pageInfo"), "2/2");
    // A second init goes back to the stored layout: the mine tapped away is shown again, and the
    // page returns to the first.
    EXPECT_THAT(effectsOf([&] { panel.init(); }), IsEmpty()) << "a layout that the stock covers is not sent again";
    EXPECT_TRUE(shows("bombPanel/_fieldBomb1/_item"));
    EXPECT_TRUE(shows("bombPanel/_fieldBomb6/_item"));
    EXPECT_EQ(textOf("pageshow/_pageInfo"), "1/2");
}

using SquadDialog = RepliesFixture;

TEST_F(SquadDialog, MovesFitHeroesBetweenItsTwoAreas) {
    GamePicLoader::get().loadPicRes();
    settle();
    auto& roster = FightingData::get();
    // Heroes 1 to 5 fight and 6 to 14 rest. Hero 6 has no hp and hero 7 no tl, and they fill the
    // first two resting slots.
    for (int id = 1; id <= 14; ++id)
        (id <= 5 ? roster.FightingHero : roster.RestingHero)
            .push_back({.id = id,
                .shape = 12600 + id,
                .heroClass = 1 + id % 7,
                .level = 20 - id,
                .hp = id == 6 ? 0 : 9,
                .tl = id == 7 ? 0 : 9});
    Stage::get().content().add<SetArmysDialog>("squad").init();
    shot("army/squad");
    EXPECT_EQ(get("_dragContainer0").parentNode()->areaOnStage(), QRectF(358, 98.5, 534, 453)) << "in the middle";
    EXPECT_EQ(get("dragContainer0").areaOnStage().size(), QSizeF(60, 60));
    const QGraphicsItem* picture = &get("dragContainer0/head/_heroImg");
    const QGraphicsItem* frame = &get("dragContainer0/head/frame");
    // Qt lists child items in stacking order, so the higher index is the one drawn on top.
    EXPECT_GT(get("dragContainer0/head").childItems().indexOf(frame),
        get("dragContainer0/head").childItems().indexOf(picture))
        << "the frame lies over the head";
    const auto move = [&](const char* slot, const char* area) {
        return effectsOf([&] { drag(QString{slot} + "/head", area); });
    };

    // Dropping a hero on the area he came from sends nothing.
    EXPECT_THAT(move("dragContainer2", "_dragContainer0"), IsEmpty());
    for (const auto& [slot, lack] : {std::pair{"dragContainer0", "伤势"}, {"dragContainer1", "体力"}}) {
        EXPECT_THAT(move(slot, "_dragContainer1"), ElementsAre(HasText(lack)));
        // The alert has to be closed before the next drag.
        confirmAlert();
    }
    tap("_nextPage");
    // The first page shows heroes 6 to 13, so slot 0 of the second page is hero 14.
    EXPECT_THAT(move("dragContainer0", "_dragContainer1"), Contains(R"(send 294 {"hlst":[1,2,3,4,5,14]})"));
    EXPECT_EQ(textOf("ShowHeroFightPage"), "1/1");
    // Hero 8 is fit to fight, but the squad already has six, so the limit refuses him.
    EXPECT_THAT(move("dragContainer2", "_dragContainer1"), ElementsAre(HasText("上限")));
    confirmAlert();
    EXPECT_THAT(move("outFightCon0", "_dragContainer0"), Contains(R"(send 294 {"hlst":[2,3,4,5,14]})"));
}

} // namespace
} // namespace velbor
