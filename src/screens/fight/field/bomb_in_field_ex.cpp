/*
 * Gives a mine its clip, scale, place and shadow from its item id and its cell.
 */
#include "screens/fight/field/bomb_in_field_ex.h"

#include "data/fight/fight_playback.h"
#include "screens/fight/field/field_geometry.h"
#include "screens/fight/field/ground_shadow.h"
#include "shell/assets/fight_ani_loader.h"

namespace velbor {

void BombInFieldEx::initShow(int itemId, int cx, int cy) {
    id = itemId;
    cellpos = {cx, cy};
    mc.setClass(FightAniLoader::get().getFightAni(FieldBomb{.itemId = id}.clipName()));
    setScale(FieldGeometry::bodyScale);
    updatePosition();
    addGroundShadow(*this, {5, 60});
}

void BombInFieldEx::updatePosition() {
    // Stands half a cell above the corner of its cell: cell (2, 1) gives (120, 60 - 30) = (120,
    // 30).
    setPos(cellpos * FieldGeometry::cellSide - QPoint{0, FieldGeometry::cellSide / 2});
}

} // namespace velbor
