/*
 * Lets a resting hero's head be dragged and show a tip; both read `hero` through callbacks, so
 * they follow whatever showHeroHead stored last.
 */
#include "screens/army/formation/drag_hero_head.h"

#include "data/game_const_data.h"
#include "data/role/role_data.h"
#include "widgets/tips/tips.h"
#include "widgets/tips/tips_data.h"

namespace velbor {

DragHeroHead::DragHeroHead() {
    setSize({side, side});
    makeDraggable(*this, [this] { return hero.pickUp({side, side}, dragAt, 1.5); });
    attachHeroTip(*this, [this] { return hero.heroId; });
}

void DragHeroHead::showHeroHead(int hid, int shape, int ac, const QString& name, int pj) {
    // `pos` stays at its default of 0, which marks the hero as resting.
    hero = {hid, ac, name, pj};
    head.showHero(shape, pj);
    nameLabel.setText(name);
    nameLabel.setColour(GameConstData::heroColour(pj));
    TipsData::get().getPlayerHeroDataEx(RoleData::get().id, hid, RoleData::get().name, name, 1);
    show();
}

} // namespace velbor
