/*
 * Shows a dropped item's picture on its cell; a tap only asks the server for the item and leaves
 * the node in place.
 */
#include "screens/fight/interactive/item_in_field.h"

#include "net/requests/fight.h"
#include "screens/fight/interactive/standing_place.h"
#include "shell/assets/game_pic_manager.h"

namespace velbor {

ItemInField::ItemInField() {
    setSize({FieldGeometry::cellSide, FieldGeometry::cellSide});
    onTap([this] { CToS::CToS_GetDropItem({cellPoint.x() + 1, cellPoint.y() + 1}, id); });
}

void ItemInField::initShow(int itemId, int cx, int cy) {
    id = itemId;
    cellPoint = {cx, cy};
    setPos(standingPlace({cx + 1, cy + 1}));
    // An item set up again must lose its former picture, even when no new one is found.
    removeChildren();
    if (auto picture = GamePicManager::getItemPic(id, id, GamePicManager::FLAG_SPE))
        adopt("showSprite", std::move(picture));
}

} // namespace velbor
