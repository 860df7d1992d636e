#pragma once

#include "core/timer.h"
#include "stage/label.h"

// What shows the player what was just gained, in the main screen's animation layer.
namespace velbor {

/// A list of gained items that rises and fades. Lists that come while one shows wait their turn.
class GetItemsAni final : public Node {
public:
    GetItemsAni();

    /// Takes a list of [item name, count].
    void setContent(const Value& list);

private:
    void showNext();
    void rise();

    int frames = 0;
    Label& content = add<Label>("content", {.style = theme::overlay.bold()});
    Timer rising{*this, Timer::eachFrame, [this] { rise(); }};
};

/// A gained amount after a "+", with its unit. It does not move: its owner shows and hides it.
class GetDataAni final : public Node {
public:
    static constexpr int variants = 4;

    /// The variant, 1 to 4, gives the colour and the unit: experience, merit, gold or copper.
    explicit GetDataAni(int variant);

    void setContent(int n);

private:
    QString unit;
    Label& content = add<Label>("content", {.at = {2, 181}, .style = theme::overlay.bold()});
};

} // namespace velbor
