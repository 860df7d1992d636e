#include "net/ms_timer.h"

#include "core/lifetime.h"
#include "core/timer.h"

#include <algorithm>
#include <map>
#include <memory>

namespace velbor {
namespace {

struct MsTimers : PerRun<MsTimers>, Owner {
    std::map<int, std::unique_ptr<Timer>> running;
    int lastHandle = 0;
};

} // namespace

int GMsgCom::set_ms_timer(int milliseconds, int repeat_count, std::function<void()> callback) {
    MsTimers& timers = MsTimers::get();
    const int handle = ++timers.lastHandle;
    const auto fire = [handle, callback = std::move(callback)] {
        // The last call comes with the timer stopped and its handle gone already, so that the callback sees it as
        // stopped and may set a new one. Clearing keeps the timer, and so this call, alive until the callback is done.
        if (!MsTimers::get().running.at(handle)->isRunning())
            clear_ms_timer(handle);
        if (callback)
            callback();
    };
    auto& timer = *timers.running
                       .emplace(handle, std::make_unique<Timer>(timers, Millis{std::max(milliseconds, 1)}, fire,
                                            std::max(repeat_count, Timer::forever)))
                       .first->second;
    timer.start();
    return handle;
}

void GMsgCom::clear_ms_timer(int handle) {
    MsTimers& timers = MsTimers::get();
    const auto found = timers.running.find(handle);
    if (found == timers.running.end())
        return;
    // A timer may be cleared from its own callback, which must not outlive it: it goes once the callback is done.
    found->second->stop();
    Clock::get().soon(timers, [timer = std::shared_ptr<Timer>(std::move(found->second))] {});
    timers.running.erase(found);
}

bool GMsgCom::is_ms_timer_running(int handle) {
    return MsTimers::get().running.contains(handle);
}

} // namespace velbor
