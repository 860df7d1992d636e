/*
 * Draws a fighting hero's framed head and hands the hero and the player to the tips data; the tip
 * reads heroId through a callback, so a reused head follows its latest hero.
 */
#include "screens/heroes/role/fight_hero_head.h"

#include "data/role/role_data.h"
#include "widgets/tips/tips.h"
#include "widgets/tips/tips_data.h"

namespace velbor::roleCard {

FightHeroHead::FightHeroHead() {
    setSize(frame.size());
    attachHeroTip(*this, [this] { return heroId; });
}

void FightHeroHead::showInfo(int hid, int shape, const QString& name) {
    heroId = hid;
    head.showHead(shape);
    show();
    const auto& role = RoleData::get();
    TipsData::get().getPlayerHeroDataEx(role.id, hid, role.name, name, 1);
}

} // namespace velbor::roleCard
