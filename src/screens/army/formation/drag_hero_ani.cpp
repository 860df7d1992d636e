/*
 * Runs one cell of the formation: it lets its hero be dragged away, judges what is dropped on it,
 * and redraws itself at once. Each change is then reported by a bubbling event, with a different
 * event for a hero from the rest, a move to an empty cell and an exchange. The cell never clears
 * the one a hero came from; the event names that cell instead.
 */
#include "screens/army/formation/drag_hero_ani.h"

#include "data/fight/fighting_data.h"
#include "data/game_const_data.h"
#include "data/role/role_data.h"
#include "screens/army/army_text.h"
#include "screens/army/rank_limits.h"
#include "shell/alert_show.h"
#include "widgets/game_comp_event.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr Effects highlight{.glow = {.colour = 0xFFFF00, .radius = 3, .strength = 8}, .brightness = 1.15};

/// What the mark of a cell in the rear column says: the rank that goes with it.
Markup rankMarkText(int pos) {
    // Cells count from 1, the array from 0: cell 1 gives rank 8 and cell 5 gives rank 11. Later
    // cells have no entry and get an empty text.
    constexpr std::array rankOfCell{8, 3, 0, 5, 11};
    const auto* rank = pos <= std::ssize(rankOfCell) ? RoleData::get().getRankInfo(rankOfCell[pos - 1]) : nullptr;
    if (!rank)
        return {};
    return Markup{armyText("setarmypanel6") + rank->name + str(rank->star) + armyText("setarmypanel7")};
}

} // namespace

DragHeroAni::DragHeroAni(int index) : pos(index + 1), junxianLv(RoleData::get().currentJunXian) {
    setSize(size);
    // An empty cell returns nothing, so no drag starts from it.
    makeDraggable(
        input, [this] { return holdsHero() ? std::optional{hero.pickUp(size, dragAt, layoutScale)} : std::nullopt; });
    makeDropTarget(input,
        {.accepts = [this](const Value& drag) { return accepts(DraggedHero::from(drag)); },
            .onDrop =
                [this](const Value& drag) {
                    const auto dragged = DraggedHero::from(drag);
                    dragged.isFighting() ? takeFighting(dragged) : takeResting(dragged);
                },
            .onEnter =
                [this](const Value& drag) { bg.setEffects(accepts(DraggedHero::from(drag)) ? highlight : Effects{}); },
            .onExit = [this] { bg.setEffects({}); }});
    input.onTap([this] {
        if (posFlag == State::buyable)
            report(GameCompEvent::BUY_HERO_POS, pos);
    });
    attachTextTip(openflag, [this] { return rankMarkText(pos); });
}

void DragHeroAni::resetShow(State flag) {
    posFlag = flag;
    bg.setOpacity(flag == State::open ? 1 : 0.3);
    openflag.setVisible(flag == State::marked);
    addflag.setVisible(flag == State::buyable);
}

// The new figure is added above the existing children, so the name plate and then `input` are
// raised again. Without the last step the figure would lie over the node that takes presses and
// drops.
void DragHeroAni::showHeroInfo(int hid, int ac, const QString& name, int pj) {
    clearHeroShow();
    hero = {hid, ac, name, pj, pos};
    heroAni = &add<TroopFigure>("heroAni", ac);
    heroAni->setPos(feet);
    heroAni->setScale(layoutScale);
    nameLabel.setText(name);
    nameLabel.setColour(GameConstData::heroColour(pj));
    namePlate.bringToFront();
    namePlate.show();
    input.bringToFront();
}

void DragHeroAni::clearHeroShow() {
    hero = {};
    namePlate.hide();
    if (heroAni)
        heroAni->destroy();
}

// The file may belong to another cell's model, so the name is compared first.
void DragHeroAni::changeHeroAni(const QString& modelName) {
    if (heroAni && heroAni->modelName == modelName)
        heroAni->changeHeroAni();
}

bool DragHeroAni::accepts(const DraggedHero& dragged) const {
    // A hero dropped back on its own cell is refused, so it causes no event.
    return posFlag == State::open && dragged.exists() && dragged.heroId != hero.heroId;
}

// The overall limit is tested before that of the rank, so its message wins when both are reached.
// If the rank allows 3 heroes, a third may still be placed and a fourth gets "dragheroani2".
const char* DragHeroAni::refusal() const {
    const auto placed = std::ssize(FightingData::get().FightingHero);
    if (placed >= RankLimits::mostHeroes)
        return "dragheroani1";
    return placed >= RankLimits::heroes(junxianLv) ? "dragheroani2" : nullptr;
}

void DragHeroAni::takeResting(const DraggedHero& dragged) {
    // An exchange keeps the number of heroes, so the limits are checked just for an empty cell.
    // The old hero must be reported before `stand` overwrites `hero`.
    if (holdsHero())
        report(GameCompEvent::FIGHT2REST, Value::object({{"id", hero.heroId}}));
    else if (const char* reason = refusal())
        return AlertShow::info(armyText(reason));
    stand(dragged);
    report(GameCompEvent::REST2FIGHT, Value::object({{"id", dragged.heroId}, {"pos", pos}}));
}

void DragHeroAni::takeFighting(const DraggedHero& dragged) {
    // Copied because `stand` replaces `hero`, and the event still needs the one who stood here.
    const DraggedHero former = hero;
    stand(dragged);
    if (!former.exists())
        return report(
            GameCompEvent::FIGHT2POS, Value::object({{"id", dragged.heroId}, {"opos", dragged.pos}, {"npos", pos}}));
    // The "o" keys describe the arriving hero, the "n" keys the former one and this cell. Hero 7
    // dragged from cell 2 onto hero 9 in cell 6 gives oid 7, opos 2, nid 9, npos 6; "name" and
    // "pj" are those of hero 9.
    report(GameCompEvent::FIGHT2POS_EX,
        Value::object(
            {{"oid", dragged.heroId}, {"opos", dragged.pos}, {"oac", dragged.armyClass}, {"nid", former.heroId},
                {"npos", pos}, {"nac", former.armyClass}, {"name", former.heroName}, {"pj", former.heroPJ}}));
}

void DragHeroAni::stand(const DraggedHero& dragged) {
    showHeroInfo(dragged.heroId, dragged.armyClass, dragged.heroName, dragged.heroPJ);
}

void DragHeroAni::report(const char* what, const Value& param) {
    dispatch({.type = what, .param = param, .bubbles = true});
}

} // namespace velbor
