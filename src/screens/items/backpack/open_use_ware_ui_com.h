#pragma once

#include "shell/bundle.h"
#include "stage/controls/button.h"

#include <array>

namespace velbor {

/// The small menu of what can be done with one stack of the backpack. The backpack wires its buttons.
class openUseWareUICom final : public Node {
public:
    openUseWareUICom() : Node({.size = plate, .visible = false}) { setTaps(Taps::solid); }

    /// Moves it left and up until it ends within that area.
    void setThisPosition(double areaWidth, double areaHeight) {
        setPos(std::min(x(), areaWidth - width()), std::min(y(), areaHeight - height()));
    }

    /// The stack, and what one of it sells for.
    int itemid = 0;
    int pos = 0;
    int picID = 0;
    int price = 0;
    int count = 0;
    /// Tab, position, item id and count.
    std::array<int, 4> dropArr{};

private:
    static constexpr QSizeF plate{144, 212};

    Button& addAction(const QString& name, int line, const QString& key) {
        return add<Button>(name, {.at = {12, 12.0 + 48 * line}, .label = Bundle{"newbackpack"}(key)});
    }

    Picture& background = add<Picture>("background", {.size = plate, .source = "tip"});

public:
    Button& _useBtn = addAction("_useBtn", 0, "use");
    Button& _cancelBtn = addAction("_cancelBtn", 1, "cancel");
    Button& _dropBtn = addAction("_dropBtn", 2, "drop");
    Button& _sellBtn = addAction("_sellBtn", 3, "sell");
};

} // namespace velbor
