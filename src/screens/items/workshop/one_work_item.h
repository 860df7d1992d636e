#pragma once

#include "data/items/item_data.h"
#include "screens/items/item_row.h"

namespace velbor {

/// A cell of the workshop's list: a mine, and how many of it the player owns.
class OneWorkItem final : public ItemRow {
public:
    void showInfo(int id, int count) {
        itemId = id;
        itemCount = count;
        _wp.ShowObject(id, 0, 1);
        _itemName.setText(ItemData::get().getItemPicName(id));
        _itemCount.setText(count > 1 ? str(count) : QString{});
    }

    void setGlowing(bool glowing) {
        setSelected(glowing);
        _info.setEffects(glowing ? Effects{.glow = {.colour = theme::white, .radius = 4, .strength = 1}} : Effects{});
    }

    int itemId = 0;
    int itemCount = 0;

private:
    Label& _itemCount = add<Label>(
        "_itemCount", {.at = {82, 40}, .size = {140, 28}, .style = theme::overlay.sized(20), .align = Align::right});
};

} // namespace velbor
