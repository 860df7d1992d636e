/*
 * Runs the formation: the hero lists in FightingData are the record, and the cells and heads are
 * drawn from them. A drop reaches the panel as a cell event or on the resting list; the handler
 * updates the lists and the cell that was left, then changeFightArmy sends the fighting heroes and
 * tells listeners. The number of heroes still allowed is counted from the cells, not the lists, so
 * the cells must be up to date before changeFightArmy runs. Which cells are open comes separately,
 * as a mask in the reply to a purchase.
 */
#include "screens/army/formation/set_army_panel.h"

#include "data/fight/fighting_data.h"
#include "data/role/role_data.h"
#include "net/requests/fight.h"
#include "screens/army/rank_limits.h"
#include "shell/alert_show.h"
#include "widgets/game_comp_event.h"

namespace velbor {
namespace {

constexpr int rows = 5;
constexpr int firstCellForSale = 6;

// Needs a cell from 6 up, since a lower one would make the shift negative. Cell 6 gives 1, cell 8
// gives 4 and cell 15 gives 512.
unsigned purchaseBit(int pos) {
    return 1U << (pos - firstCellForSale);
}

/// The ground is seen at a slant, so each row lies a little further left. A cell reaches above its ground, over the
/// row behind, for its hero's figure and name; the first row stands low enough that its names stay clear of the hint
/// above the cells.
QPointF placeOfCell(int pos) {
    constexpr double firstRow = 14, rowPitch = 79;
    // Cells count down a column of five before the next column starts. Cell 7 is column 1, row 1,
    // so its ground lies at x 140 - 20 = 120 and y 14 + 79 = 93.
    const int column = (pos - 1) / rows;
    const int row = (pos - 1) % rows;
    return QPointF{column * 140.0 - row * 20.0, firstRow + row * rowPitch} - DragHeroAni::ground;
}

} // namespace

SetArmyPanel::SetArmyPanel()
    : PlacementPanel({.ground = "images/army/drillGround",
          .prompt = "setarmypanel1",
          .emptyList = "noRestingHero",
          .hint = "formationHint",
          .rankLink = "setarmypanel2",
          .rankNote = "setarmypanel3"}),
      junxianLv(RoleData::get().currentJunXian) {
    for (DragHeroAni& cell : _heroAni.all())
        cell.setPos(placeOfCell(cell.pos));
    // A head's drag carries position 0 and is not accepted, so only a hero from a cell can be sent
    // to rest.
    makeDropTarget(listArea, {.accepts = [](const Value& drag) { return DraggedHero::from(drag).isFighting(); },
                                 .onDrop = [this](const Value& drag) { sendToRest(DraggedHero::from(drag)); }});
    listenToCells();
    onMessage(*this, CProtocol::MSG_NET_BUY_HERO_GRID, [this](const Value& content) { onBuyHeroGrid(content); });
}

void SetArmyPanel::listenToCells() {
    onCellEvent(GameCompEvent::REST2FIGHT, [this](const Value& move) {
        FightingData::get().Rest2Fight(move["id"].toInt(), move["pos"].toInt());
        resetShow(pageshow.currPage);
        changeFightArmy();
    });
    // Comes just before the hero who takes the place, so nothing is drawn or sent yet.
    onCellEvent(
        GameCompEvent::FIGHT2REST, [](const Value& move) { FightingData::get().Fight2Rest(move["id"].toInt()); });
    onCellEvent(GameCompEvent::FIGHT2POS, [this](const Value& move) {
        cellAt(move["opos"].toInt()).clearHeroShow();
        FightingData::get().Fight2Pos(move["id"].toInt(), move["npos"].toInt());
        changeFightArmy();
    });
    // Two heroes trade cells: `oid` goes to `npos`, and the displaced `nid` to `opos`, the cell
    // that `oid` left. Only that cell is drawn here. Both moves are recorded before the formation
    // is sent, so the server gets the swap as one change.
    onCellEvent(GameCompEvent::FIGHT2POS_EX, [this](const Value& swap) {
        const int displaced = swap["nid"].toInt();
        const int vacated = swap["opos"].toInt();
        cellAt(vacated).showHeroInfo(displaced, swap["nac"].toInt(), swap["name"].toString(), swap["pj"].toInt());
        FightingData::get().Fight2Pos(swap["oid"].toInt(), swap["npos"].toInt());
        FightingData::get().Fight2Pos(displaced, vacated);
        changeFightArmy();
    });
    onCellEvent(GameCompEvent::BUY_HERO_POS, [this](const Value& pos) { openPos(pos.toInt()); });
}

void SetArmyPanel::init() {
    resetShow(1);
    initFightArea();
}

void SetArmyPanel::resetShow(int page) {
    const auto& resting = FightingData::get().RestingHero;
    const auto fill = [](DragHeroHead& head, const HeroInfo& hero) {
        head.showHeroHead(hero.id, hero.shape, hero.armyClass, hero.name, hero.heroClass);
    };
    _head.showEach(resting, fill, turnTo(page, static_cast<int>(resting.size()), COUNT_PER_PAGE));
}

void SetArmyPanel::initFightArea() {
    showBoughtCells();
    for (DragHeroAni& cell : _heroAni.all())
        cell.clearHeroShow();
    // cellAt does no range check, so a hero whose position is not within 1 to 15 has to be passed
    // over here.
    for (const HeroInfo& hero : FightingData::get().FightingHero)
        if (hero.pos >= 1 && hero.pos <= cellCount)
            cellAt(hero.pos).showHeroInfo(hero.id, hero.armyClass, hero.name, hero.heroClass);
    showRemaining("setarmypanel4", heroesLeft(), "setarmypanel5");
}

void SetArmyPanel::showBoughtCells() {
    for (DragHeroAni& cell : _heroAni.all()) {
        const bool isOpen = RoleData::get().isFormationSlotOpen(cell.pos);
        cell.resetShow(isOpen ? DragHeroAni::State::open : DragHeroAni::State::buyable);
    }
}

int SetArmyPanel::heroesLeft() const {
    return RankLimits::heroesLeft(
        junxianLv, static_cast<int>(std::ranges::count_if(_heroAni.all(), &DragHeroAni::holdsHero)));
}

void SetArmyPanel::changeFightArmy() {
    std::vector<IntPair> hlst;
    for (const HeroInfo& hero : FightingData::get().FightingHero)
        hlst.push_back({hero.id, hero.pos});
    CToS::CToS_HeroReadyFight(hlst);
    showRemaining("setarmypanel9", heroesLeft(), "setarmypanel10");
    changed.dispatch();
}

void SetArmyPanel::sendToRest(const DraggedHero& hero) {
    // The last fighting hero may not rest, as that would send an empty formation. The refusal
    // comes before any cell or list is touched.
    if (FightingData::get().FightingHero.size() == 1)
        return AlertShow::info(armyText("setarmysmd8"));
    // Must come before changeFightArmy, whose count of heroes left looks at the cells.
    cellAt(hero.pos).clearHeroShow();
    FightingData::get().Fight2Rest(hero.heroId);
    resetShow(pageshow.currPage);
    changeFightArmy();
}

void SetArmyPanel::openPos(int pos) {
    // Without the dialog the purchase goes out at once. Either way the cell is not opened here,
    // but when onBuyHeroGrid gets the new mask.
    if (!buyPos.needShow)
        return CToS::CToS_BuyHeroGrid(purchaseBit(pos));
    buyPos.setParam(purchaseBit(pos));
    buyPos.bringToFront();
    buyPos.show();
}

void SetArmyPanel::onBuyHeroGrid(const Value& content) {
    if (!content["OFP"].isPresent())
        return;
    // Read as 64 bits and then cut to 32, so that a mask with its top bit set does not overflow a
    // signed int.
    RoleData::get().HeroPosInfo = static_cast<std::uint32_t>(content["OFP"].toInt64());
    showBoughtCells();
}

void SetArmyPanel::setJunxian(int junxian) {
    junxianLv = junxian;
    for (DragHeroAni& cell : _heroAni.all())
        cell.updateJx(junxian);
}

void SetArmyPanel::OnePlayerAniLoaded(const QString& id) {
    for (DragHeroAni& cell : _heroAni.all())
        cell.changeHeroAni(id);
}

} // namespace velbor
