/*
 * Plays a level-up banner at the player's figure, then passes the new level to the role panel, the
 * guide, the unlocking of functions, the map and other screens. Both public methods end in the
 * same private one and differ in their offsets, and in whether the supply display is refreshed.
 * The level is read from the role's data, so a caller has to store it there beforehand.
 */
#include "screens/main/role/level_up.h"

#include "contracts/caravan.h"
#include "contracts/heroes.h"
#include "contracts/map.h"
#include "contracts/role_progress.h"
#include "data/map/map_data.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/main/functions/function_unlocking.h"
#include "screens/main/guide/newbie_guide.h"
#include "screens/main/messages/animation_layer.h"
#include "screens/main/panels/role_panel.h"
#include "shell/tell.h"

namespace velbor {

using namespace ModuleDictionary;

namespace {

constexpr int heroLeadLevel = 2;
constexpr int dismissalLevel = 5;

// Empty when the map offers no such interface or has no position to give. The banner is then left
// out, and the rest of the level-up still goes on.
std::optional<QPointF> figurePosition() {
    const auto* map = getDataByName<IMapPlayer>(MAPLOADER);
    return map ? map->getPlayerPos() : std::nullopt;
}

} // namespace

void LevelUpDisplay::showUpgradeAni() const {
    show({0, 0}, {-132, -17});
    rolePanel.refreshSupplyShow();
}

void LevelUpDisplay::showBareLevel() const {
    show({-150, -240}, {-165, 0});
}

void LevelUpDisplay::show(QPointF clipOffset, QPointF arrowOffset) const {
    const int level = RoleData::get().currentLevel;
    if (const auto figure = figurePosition())
        // A figure near an edge has its banner within the stage all the same.
        if (Clip* banner = animations.playEffect("playerUpgrade", *figure + clipOffset))
            banner->keepOnStage();
    rolePanel.showLevel(level);
    guide.reachLevel(level);
    unlocking.playMove();
    tell(MAPLOADER, &IMapNpcs::freshMap, MapData::get().currentMapID);

    // Equality ties the arrow to level 2 alone, whereas the dismissal call below is repeated at
    // each level shown from 5 up.
    if (level == heroLeadLevel) {
        const QPointF arrow = bar.placeOf(GameFunction::heroes) + arrowOffset;
        guide.setXSMCSize(arrow.x(), arrow.y());
        guide.showMCVisible(false, 1);
        XinShouYinDaoData::get().isXSTwo = true;
    }
    if (level >= dismissalLevel)
        tell(HEROINFO, &IHeroScreen::showDelHero);
    tell(QIANGHUA, &IRoleLevel::updateLv, level);
    tell(HEROXUNLIANINFO, &IRoleLevel::updateLv, level);
    tell(TRANSPORT, &ITransport::sportLevelOpenMap, level);
}

} // namespace velbor
