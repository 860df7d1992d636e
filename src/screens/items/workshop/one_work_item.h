#pragma once

#include "data/items/item_data.h"
#include "screens/items/item_row.h"

namespace velbor {

/// A cell of the workshop's list: a mine, and how many of it the player owns.
class OneWorkItem final : public ItemRow {
public:
    /// 137 by 61 of the workshop's layout, and a picture of 43 by 43, in the window's measure.
    static constexpr QSizeF cellSize{187, 80};

    OneWorkItem() {
        setSize(cellSize);
        _info.setSize(cellSize);
        _wp.setPos(9, 12);
        _wp.setSize({58.7, 56.6});
        _itemName.setPos(74, 8);
        _itemName.setSize({cellSize.width() - 80, 32});
        _itemName.setStyle(theme::value.sized(17));
    }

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
        "_itemCount", {.at = {74, 44}, .size = {107, 28}, .style = theme::overlay.sized(18), .align = Align::right});
};

} // namespace velbor
