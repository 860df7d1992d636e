#pragma once

#include "screens/army/army_text.h"
#include "widgets/window.h"

namespace velbor {

/// Asks whether to buy a cell of the formation, and buys it.
class BuyPosDialog final : public Window {
public:
    /// Laid out at 261 by 108 and drawn twice as large.
    static constexpr QSizeF size{261 * 2, 108 * 2};

    BuyPosDialog();

    /// Takes the cell as its bit among the bought ones.
    void setParam(unsigned p);

    /// Whether a purchase asks first.
    bool needShow = true;

private:
    void buy();
    void toggleAsking();

    unsigned cellBit = 0;
    /// White, 14 in the layout, centred across the box.
    Label& _text = add<Label>("_text", {.at = {margin, 54},
                                           .size = {size.width() - 2 * margin, 92},
                                           .style = theme::value.sized(14 * 2),
                                           .align = Align::centre,
                                           .wrap = true,
                                           .middle = true});
    Button& suerBuy =
        add<Button>("suerBuy", {.at = {110, 150}, .label = armyText("buyposdialog2"), .onTap = [this] { buy(); }});
    Button& cancel =
        add<Button>("cancel", {.at = {292, 150}, .label = armyText("buyposdialog3"), .onTap = [this] { hide(); }});

    // The tick that turns the asking off stays hidden, so every purchase asks.
    Button& _im = add<Button>(
        "_im", {.at = {170, 146}, .skin = "checkBox", .onTap = [this] { toggleAsking(); }, .visible = false});
    Picture& _hook = _im.add<Picture>("_hook", {.source = "images/icons/tick", .visible = false});
    Label& tickLabel = _im.add<Label>("tickLabel", {.at = {36, 4}, .text = armyText("buyposdialog1")});
};

} // namespace velbor
