#include "screens/items/item_row.h"

#include "widgets/tips/tips.h"

namespace velbor {

ItemRow::ItemRow() : Node({.size = rowSize}) {
    attachItemTip(*this, [this] { return _wp.itemid; });
}

} // namespace velbor
