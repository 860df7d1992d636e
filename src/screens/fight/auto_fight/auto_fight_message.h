#pragma once

#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// What one quick fight gained.
class AutoFightMessage : public Node {
public:
    static constexpr QSizeF rowSize{488, 124};
    static constexpr double gap = 6;

    AutoFightMessage() { setSize(rowSize); }

    /// Takes the fight's number in its run, and [copper, [[item id, count], ...], [[name, experience], ...]].
    void setInfo(int num, const Value& target);

private:
    Picture& plate = add<Picture>("plate", {.source = "images/autoFight/4202.png"});
    Label& title = add<Label>("title", {.at = {84, 6}, .size = {390, 26}, .style = theme::heading.sized(19)});
    Label& experience = add<Label>("experience",
        {.at = {84, 32}, .size = {394, 42}, .style = theme::good.sized(16), .wrap = true, .middle = true});
    Label& copper = add<Label>("copper", {.at = {84, 74}, .size = {390, 22}, .style = theme::highlight.sized(16)});
    Label& items = add<Label>("items", {.at = {84, 96}, .size = {390, 22}, .style = theme::body.sized(16)});
};

} // namespace velbor
