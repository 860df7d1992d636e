#pragma once

#include "data/items/item_data.h"
#include "widgets/wupin.h"

namespace velbor {

/// The icon of one gained item with its count, which the main screen flies into the bag.
class AwardAni final : public Node {
public:
    AwardAni() : Node({.size = {43, 43}}) {}

    /// A name that the item table lacks shows the bare count.
    void setContent(const QString& name, int count) { _wp.ShowObject(ItemData::get().getItemId(name), 0, count); }

private:
    wupin& _wp = add<wupin>("_wp", {.size = size()});
};

} // namespace velbor
