#pragma once

#include "core/lifetime.h"
#include "core/signal.h"

namespace velbor {

/// How a lower floor asks the application to end the login and return to the login screen. The signal comes from
/// inside a handler, so its listener drops the game in a turn of its own.
struct LoginEnd : PerRun<LoginEnd> {
    Signal<> requested;
};

} // namespace velbor
