/*
 * Sizes the row's button and ties the row's tip to whatever item its picture holds.
 */
#include "screens/items/item_row.h"

#include "widgets/tips/tips.h"

namespace velbor {

ItemRow::ItemRow(QSizeF size) : Node({.size = size}) {
    _info.setSize(size);
    attachItemTip(*this, [this] { return _wp.itemid; });
}

} // namespace velbor
