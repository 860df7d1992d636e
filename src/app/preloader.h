#pragma once

#include "core/clock.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace velbor {

/// The channel's logo, in the middle of the stage.
class ChannelLogo : public Clip {
public:
    ChannelLogo() : Clip({.at = Stage::bounds.center(), .of = builtinClip("TamberLogMC")}) {}
};

/// The preloader: holds the channel's logo in front of the application for a moment, and then hands over.
class MyDownloadProgressBar final : public ChannelLogo {
public:
    static constexpr Millis hold = 1500ms;

    explicit MyDownloadProgressBar(const Action& handOver) {
        Clock::get().after(*this, hold, [this, handOver] {
            handOver();
            remove();
        });
    }
};

} // namespace velbor
