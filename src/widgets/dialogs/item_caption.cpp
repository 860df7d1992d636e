/*
 * Captions an item: the name is looked up by base id, the colour by the full id.
 */
#include "widgets/dialogs/item_caption.h"

#include "data/game_const_data.h"
#include "data/items/item_data.h"
#include "stage/label.h"

namespace velbor {

void showItemName(Label& label, int itemId) {
    label.setText(ItemData::get().getItemPicName(ItemId::baseOf(itemId)));
    label.setColour(GameConstData::itemColour(itemId));
}

} // namespace velbor
