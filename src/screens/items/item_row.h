#pragma once

#include "stage/controls/button.h"
#include "widgets/wupin.h"

namespace velbor {

/// A line of a list that can be selected: an item's picture with its tip, and its name.
class ItemRow : public Node {
public:
    static constexpr QSizeF rowSize{236, 76};

    void setSelected(bool selected) { _info.setSelected(selected); }

protected:
    explicit ItemRow(QSizeF size = rowSize);

    Button& _info = add<Button>("_info", {.size = rowSize, .skin = "row"});
    wupin& _wp = add<wupin>("_wp", {.at = {8, 6}});
    Label& _itemName = add<Label>("_itemName", {.at = {82, 8}, .size = {146, 32}, .style = theme::value.sized(20)});
};

} // namespace velbor
