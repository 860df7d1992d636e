#pragma once

#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// What one quick fight gained.
class AutoFightMessage : public Node {
public:
    /// The rows stand 130 apart in the window's layout, which is drawn 1.6 times as large.
    static constexpr double pitch = 130 * 1.6;
    static constexpr double gap = 6;
    /// Beside the list's scroll bar.
    static constexpr QSizeF rowSize{464, pitch - gap};

    AutoFightMessage() { setSize(rowSize); }

    /// Takes the fight's number in its run, and [copper, [[item id, count], ...], [[name, experience], ...]].
    void setInfo(int num, const Value& target);

private:
    Picture& plate = add<Picture>("plate", {.source = "images/autoFight/4202.png"});
    Label& title = add<Label>("title", {.at = {84, 14}, .size = {372, 30}, .style = theme::heading.sized(19)});
    Label& experience = add<Label>("experience",
        {.at = {84, 50}, .size = {372, 72}, .style = theme::good.sized(16), .wrap = true, .middle = true});
    Label& copper = add<Label>("copper", {.at = {84, 128}, .size = {372, 26}, .style = theme::highlight.sized(16)});
    Label& items = add<Label>("items", {.at = {84, 160}, .size = {372, 26}, .style = theme::body.sized(16)});
};

} // namespace velbor
