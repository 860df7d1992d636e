#pragma once

#include "core/lifetime.h"
#include "core/signal.h"

namespace velbor {

struct GameSignalManager : PerRun<GameSignalManager> {
    /// A fight's playback has ended, and its screen has gone.
    Signal<> _fightEnd;
};

} // namespace velbor
