#pragma once

#include "core/value.h"

#include <functional>

namespace velbor {

/// Interval timers known by a number, for code that keeps a handle rather than a `Timer` member. They run on the
/// game's clock, and a handle of -1 stands for no timer.
namespace GMsgCom {

/// Calls `callback` every `milliseconds`, the first time one interval from now; a `repeat_count` above 0 stops the
/// timer after so many calls, 0 lets it run until it is cleared.
int set_ms_timer(int milliseconds, int repeat_count = 0, std::function<void()> callback = {});
/// The same, handing `parameters` to each call.
inline int set_ms_timer(
    int milliseconds, int repeat_count, std::function<void(const Value&)> callback, Value parameters) {
    return set_ms_timer(
        milliseconds, repeat_count, [callback = std::move(callback), parameters = std::move(parameters)] {
            if (callback)
                callback(parameters);
        });
}
/// Stops a timer. One that has stopped itself, or -1, is ignored, also from inside its own callback.
void clear_ms_timer(int handle);
/// Whether the timer of a handle is still due to fire.
bool is_ms_timer_running(int handle);

} // namespace GMsgCom
} // namespace velbor
