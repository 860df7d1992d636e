/*
 * Shows a built-in figure at first; changeHeroAni swaps in the troop's own model once the loader
 * has it, can be called again until then, and afterwards does nothing.
 */
#include "screens/army/formation/troop_figure.h"

#include "data/heroes/army_data.h"
#include "shell/assets/game_player_loader.h"

namespace velbor {

TroopFigure::TroopFigure(int armyClass)
    : GameSprite(builtinClip(ArmyData::default_hero)), modelName(ArmyData::get().getModelName(armyClass)) {
    mc.setScale(1.15);
    changeAni(ArmyData::STAND);
    changeHeroAni();
}

void TroopFigure::changeHeroAni() {
    if (!isDefault || modelName.isEmpty())
        return;
    if (const ClipClass model = GamePlayerLoader::get().getPlayersClass(modelName)) {
        mc.setClass(model);
        changeAni(ArmyData::STAND);
        isDefault = false;
    }
}

} // namespace velbor
