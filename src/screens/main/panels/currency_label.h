#pragma once

#include "core/timer.h"
#include "stage/label.h"

namespace velbor {

/// An amount of money that blinks for half a second when the server names it anew.
class CurrencyLabel final : public Label {
public:
    explicit CurrencyLabel(const Options& options);

    /// Green for a rise, otherwise red. A flash that is running starts over.
    void flash(bool hasRisen);

private:
    void nextFrame();

    Rgb flashColour = theme::white;
    int frameCount = 0;
    Timer flashing{*this, Timer::eachFrame, [this] { nextFrame(); }};
};

} // namespace velbor
