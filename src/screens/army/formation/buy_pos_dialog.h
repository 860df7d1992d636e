#pragma once

#include "screens/army/army_text.h"
#include "widgets/window.h"

namespace velbor {

/// Asks whether to buy a cell of the formation, and buys it.
class BuyPosDialog final : public Window {
public:
    BuyPosDialog();

    /// Takes the cell as its bit among the bought ones.
    void setParam(unsigned p);

    /// Whether a purchase asks first.
    bool needShow = true;

private:
    void buy();
    void toggleAsking();

    unsigned cellBit = 0;
    Picture& emblem = add<Picture>("emblem", {.at = {30, 70}, .source = "images/army/buyMark"});
    Label& _text = add<Label>(
        "_text", {.at = {170, 56}, .size = {320, 88}, .style = theme::value.sized(21), .wrap = true, .middle = true});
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
