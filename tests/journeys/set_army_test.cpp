/*
 * Plays the formation screen: heroes dragged between cells, the bench and the rest area, cells
 * bought, mines laid and lifted, and the guide that shows how to drag. Each test opens the screen
 * with the button on the main screen, acts by drags and taps, and then compares the sandbox
 * player's cells or mine layout with what was done, so a move counts only once the server has it.
 * Notices and the number of requests tell a refused drag from one that was sent.
 */
#include "core/text.h"
#include "data/fight/fighting_data.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "sandbox/game/army.h"
#include "sandbox/game/cast.h"
#include "screens/army/formation/troop_figure.h"
#include "screens/army/new_set_army_dialog.h"
#include "shell/modules.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

using namespace CProtocol;

constexpr auto armyButton = "MainUI/_tubiao2";

// Positions count from 1, as the server stores them, while the nodes count from 0: cell(8) is
// _heroAni7. The pits below follow the same rule, so pit(16) is _fieldBomb15.
QString cell(int position) {
    return "SetArmy/_heroAni" + str(position - 1);
}

QString pit(int position) {
    return "SetArmy/_fieldBomb" + str(position - 1);
}

/// The cells of the player's first heroes, as the server has them.
std::vector<int> cellsOf(Game& game, int count) {
    // The order is that of the roster, and a hero who rests has cell 0.
    std::vector<int> cells;
    for (int index = 0; index < count; ++index)
        cells.push_back(game.player().heroes.at(index).cell);
    return cells;
}

// Refers to the layout held by the sandbox's player, so a comparison sees what the server stored
// and not what the screen draws.
const sandbox::MineLayout& laidMines(Game& game) {
    return game.player().state<sandbox::LaidMines>().layout;
}

// Goes back to the mouse afterwards, so that the steps that follow are not made by touch.
void dragByFinger(Game& game, const QString& from, const QString& to) {
    game.useFinger();
    game.drag(from, to);
    game.useMouse();
}

TEST(SetArmy, HeroesAreMovedSwappedReplacedAndRested) {
    Game game{Account::veteran, {.prepare = [](sandbox::Player& player) {
                  for (int number = 0; number < 6; ++number)
                      player.recruit(sandbox::inventHero(number + 20, 1 + number, 9));
              }}};
    game.tap(armyButton);
    EXPECT_FALSE(game.get<TroopFigure>(cell(8) + "/heroAni").isDefault);
    EXPECT_EQ(game.textOf("SetArmy/pageshow"), "1/2");

    // Five heroes stand in the formation, so a sixth is refused even for an empty cell.
    game.drag("SetArmy/_head0", cell(7));
    EXPECT_EQ(game.noticeText(), "最多只能有五名武将上阵。");
    game.wait(2s);
    game.drag(cell(8), cell(8));
    game.drag(cell(8), cell(11));
    EXPECT_THAT(game.requests(MSG_FIGHT_READY_OK), IsEmpty()) << "neither its own cell nor one for sale takes a hero";

    game.drag(cell(8), cell(3));
    dragByFinger(game, cell(2), cell(4));
    // The first hero moved from 8 to the empty cell 3. The second was dropped on an occupied cell,
    // so the two changed places between 2 and 4. The sixth hero has not been placed.
    EXPECT_THAT(cellsOf(game, 6), ElementsAre(3, 4, 2, 6, 10, 0));
    EXPECT_EQ(game.textOf(cell(2)), game.player().heroes[2].name);
    game.shot("army/formation");
    // A cell of 100 by 100, its input area of 82 by 62 and a head of 60 by 60, all drawn 1.5 times as large.
    const std::pair<QString, QSizeF> measures[] = {
        {cell(3), {150, 150}}, {cell(3) + "/input", {123, 93}}, {"SetArmy/_head0", {90, 90}}};
    for (const auto& [path, size] : measures)
        EXPECT_EQ(game.get(path).areaOnStage().size(), size) << path;
    const QRectF cellArea = game.get(cell(3)).areaOnStage();
    const QPointF feet = game.get(cell(3) + "/heroAni").scenePos();
    // The feet stand at (67.5, 135) in a cell drawn 150 by 150.
    EXPECT_EQ(feet - cellArea.topLeft(), QPointF(45 * 1.5, 90 * 1.5));
    EXPECT_TRUE(game.get(cell(3) + "/input").areaOnStage().contains(feet));
    EXPECT_TRUE(game.get(cell(3) + "/input").areaOnStage().intersects(game.get(cell(3) + "/bg").areaOnStage()));
    // The figure is drawn as large as the layout, and its name stands at (-20, -85) from its feet.
    EXPECT_EQ(game.get(cell(3) + "/heroAni").scale(), 1.5);
    EXPECT_EQ(game.get(cell(3) + "/namePlate").scenePos() - feet, QPointF(-20 * 1.5, -85 * 1.5));
    // A dragged figure's box, the size of its source, stands at (-50, -100) from the pointer for a cell and at
    // (-30, -60) for a head, the figure at its bottom middle.
    const std::tuple<QString, QPointF, QSizeF> sources[] = {
        {cell(3), {-50, -100}, {100, 100}}, {"SetArmy/_head0", {-30, -60}, {60, 60}}};
    for (const auto& [source, offset, box] : sources) {
        const QPointF from = game.get(source).areaOnStage().center();
        // The pointer returns to its start before it is released, so neither drag changes the
        // formation, and the count of four requests below still holds.
        game.pressAt(from);
        game.moveTo(from + QPointF{30, 10});
        game.moveTo(from + QPointF{60, 20});
        const Node& carried = game.get("dragged/picture");
        EXPECT_EQ(carried.scenePos() - (from + QPointF{60, 20}), offset * 1.5) << source;
        EXPECT_EQ(carried.size(), box * 1.5) << source;
        // For a cell this is (75, 150) in a box of 150 by 150, for a head (45, 90) in one of 90 by
        // 90.
        EXPECT_EQ(game.get("dragged/picture/figure").pos(), QPointF(box.width() * 1.5 / 2, box.height() * 1.5));
        game.moveTo(from);
        game.release();
    }

    game.drag("SetArmy/_head0", cell(6));
    game.drag(cell(10), "SetArmy/restContainer");
    // The benched hero took cell 6 and sent its holder to rest; the one from cell 10 rests too.
    // Four of five places are filled, so one more hero may join.
    EXPECT_THAT(cellsOf(game, 6), ElementsAre(3, 4, 2, 0, 0, 6));
    EXPECT_THAT(game.requests(MSG_FIGHT_READY_OK), SizeIs(4));
    EXPECT_EQ(game.textOf("SetArmy/_allowdrag"), "还可上阵1名武将");

    game.tap("SetArmy/_nextPage");
    game.tap(cell(11));
    // The middle is (364 + 261, 217 + 108), which is (625, 325).
    EXPECT_EQ(game.get("buyPos").areaOnStage(), QRectF(364, 217, 522, 216)) << "twice 261 by 108, in the middle";
    game.shot("army/buy_cell");
    game.tap("buyPos/suerBuy");
    game.drag("SetArmy/_head1", cell(11));
    EXPECT_EQ(game.player().heroes[4].cell, 11) << "a rested hero is listed last";

    // A name reaches into the cell behind, and lets the drops there through.
    game.dragBetween(
        game.get(cell(4) + "/input").areaOnStage().center(), game.get(cell(2) + "/namePlate").areaOnStage().center());
    // The name of the hero in cell 2 lies over cell 1, so the drop on it puts the hero from cell 4
    // there.
    EXPECT_EQ(game.player().heroes[1].cell, 1);
}

TEST(SetArmy, RankAndPurseLimitTheFormation) {
    Game game{Account::member, {.prepare = [](sandbox::Player& player) { player.gold = 30; }}};
    game.tap(armyButton);
    game.drag("SetArmy/_head0", cell(1));
    EXPECT_THAT(game.noticeText(), HasText("军衔不足"));
    game.wait(2s);

    // Cell 6 is for sale at 20 gold, which takes the purse from 30 to 10.
    game.tap(cell(6));
    EXPECT_THAT(game.textOf("buyPos/_text"), HasText("20"));
    EXPECT_EQ(game.get<Label>("buyPos/_text").style().size, 14 * 2);
    const QRectF box = game.get("buyPos/suerBuy").parentNode()->areaOnStage();
    EXPECT_EQ(box.size(), QSizeF(522, 216)) << "twice its layout";
    EXPECT_EQ(box.center(), QPointF(625, 325));
    game.shot("army/buy_cell");
    game.tap("buyPos/suerBuy");
    EXPECT_EQ(game.player().gold, 10);
    game.push(MSG_NET_BUY_HERO_GRID, R"({"refused": 1})");
    // A refused purchase must leave the cells already bought as they were.
    EXPECT_EQ(RoleData::get().HeroPosInfo, 1U);

    // Three heroes stand in the formation. The first two may rest, but the third drag is refused
    // because one has to remain.
    for (const int position : {2, 4, 3})
        game.drag(cell(position), "SetArmy/restContainer");
    EXPECT_THAT(game.noticeText(), HasText("至少要有一名"));
    EXPECT_THAT(game.player().formation(), SizeIs(1));

    game.wait(2s);
    game.tap("SetArmy/rankLink");
    EXPECT_FALSE(isModuleShowing(ModuleDictionary::SETARMY));
    EXPECT_TRUE(game.shows("updatejunxian"));
}

TEST(SetArmy, MinesAreLaidMovedAndLifted) {
    Game game{Account::veteran, {.prepare = [](sandbox::Player& player) { player.bag.remove({51110, 39}); }}};
    game.tap(armyButton);
    // Holds back the server's answer about the stored mines. Until it arrives the panel shows no
    // count and a tap on a pit sends nothing, since a change would start from a layout nobody has
    // seen.
    game.sandbox.server.mute(MSG_GET_FIGHT_BOMB);
    game.tap("SetArmy/sel1");
    game.tapAt(game.get(pit(1)).areaOnStage().center());
    EXPECT_THAT(game.requests(MSG_SET_FIGHT_BOMB), IsEmpty()) << "the stored layout is not known yet";
    EXPECT_EQ(game.textOf("bombPanel/_allowdrag"), "");
    game.sandbox.server.release(MSG_GET_FIGHT_BOMB);
    game.settle();
    game.tap("SetArmy/sel1");
    // Choosing the tab again does not ask a second time.
    EXPECT_THAT(game.requests(MSG_GET_FIGHT_BOMB), SizeIs(1));
    // Three may still be laid here and eight once the field is cleared below, so five mines lay
    // there at the opening.
    EXPECT_EQ(game.textOf("bombPanel/_allowdrag"), "还可埋设3颗地雷");
    game.shot("army/mines");
    // A laid mine is 40 by 40 in the screen's layout, drawn 1.5 times as large, and lies within its pit.
    const QRectF mine = game.get(pit(4) + "/_item").areaOnStage();
    EXPECT_EQ(mine.size(), QSizeF(40 * 1.5, 40 * 1.5));
    EXPECT_TRUE(game.get(pit(4)).areaOnStage().contains(mine));

    game.drag("SetArmy/_wp0", pit(1));
    // The only request is the one for the mine out of stock, which the server refuses.
    EXPECT_THAT(game.requests(MSG_SET_FIGHT_BOMB), SizeIs(1));
    EXPECT_EQ(game.noticeText(), "这种地雷的库存不够了。") << "and no confirmation over it";
    game.wait(2s);
    dragByFinger(game, "SetArmy/_wp1", pit(1));
    EXPECT_EQ(game.noticeText(), "地雷布置已保存。");
    game.drag(pit(1), pit(16));
    game.tap(pit(20));
    game.tap(pit(15));
    // Pit number and mine, as the server holds them after the laying, the drag and the two taps.
    EXPECT_EQ(laidMines(game), (sandbox::MineLayout{{1, 61110}, {4, 51110}, {12, 53111}, {16, 52110}, {18, 51310}}));

    game.tap("SetArmy/_delFieldBomb");
    EXPECT_THAT(laidMines(game), IsEmpty());
    EXPECT_EQ(game.textOf("bombPanel/_allowdrag"), "还可埋设8颗地雷");
}

TEST(SetArmy, TheGuidesHandShowsDragsThatWork) {
    Game game{Account::member, {.prepare = [](sandbox::Player& player) {
                  player.level = 7;
                  player.rank = 9;
              }}};
    auto& guide = XinShouYinDaoData::get();
    // Drags from where the hand starts to where it stands 1.25 seconds later. Both points are read
    // before the drag, because the hand is gone once the drag has worked.
    const auto followHand = [&](const QString& shot) {
        const Node& hand = game.get("SetArmy/dragHandMC");
        const QPointF from = hand.scenePos();
        game.wait(600ms);
        game.shot(shot);
        game.wait(650ms);
        game.dragBetween(from, hand.scenePos());
        EXPECT_FALSE(game.find("SetArmy/dragHandMC"));
    };

    guide.isShowHeroShop = true;
    game.tap(armyButton);
    closeAllDialog();
    EXPECT_TRUE(guide.isShowHeroShop) << "only the close button ends a guide";
    game.tap(armyButton);
    followHand("army/guide_hero");
    // The hand's drag added one hero to the three of this account.
    EXPECT_THAT(game.player().formation(), SizeIs(4));
    game.shot("army/guide_close");
    game.tap("SetArmy/closeBtn");
    EXPECT_FALSE(guide.isShowHeroShop);

    guide.isBuZhen = true;
    game.tap(armyButton);
    game.wait(600ms);
    game.shot("army/guide_tab");
    // The arrow at the mines tab leaves the screen's title to be read.
    EXPECT_FALSE(game.guideArrowArea().intersects(game.get("SetArmy/_moveUI/title").areaOnStage()));
    EXPECT_EQ(game.textOf("SetArmy/_moveUI/title"), "排兵布阵");
    game.tap("SetArmy/sel1");
    followHand("army/guide_mine");
    // This player may lay three mines, so the hand's drag fills the field and the next one is
    // refused.
    EXPECT_THAT(laidMines(game), SizeIs(3));
    game.drag("SetArmy/_wp0", pit(1));
    EXPECT_THAT(game.noticeText(), HasText("已达上限"));
    game.tap("SetArmy/closeBtn");
    EXPECT_FALSE(guide.isBuZhen);

    guide.isBuZhen = true;
    game.tap(armyButton);
    ASSERT_TRUE(game.find("SetArmy/xsPrompt"));
    guide.isShowHeroShop = true;
    // The prompt is cleared by a direct call with both guides running, a state the steps above do
    // not bring about.
    getDataByName<NewSetArmyDialog>(ModuleDictionary::SETARMY)->clearXSPrompt2();
    game.settle();
    EXPECT_FALSE(guide.isBuZhen || guide.isShowHeroShop) << "both guides end at once";
    EXPECT_FALSE(game.find("SetArmy/xsPrompt"));
    game.tap("SetArmy/closeBtn");

    game.command("/level 5");
    game.tap(armyButton);
    // The mines tab was there at level 7 and is hidden at level 5.
    EXPECT_FALSE(game.shows("SetArmy/sel1"));
}

} // namespace
} // namespace velbor
