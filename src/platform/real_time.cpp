/*
 * Drives the Clock from real time with a single-shot alarm, which advances the Clock whenever it
 * fires and is then set for the next due moment.
 */
#include "platform/real_time.h"

#include "core/clock.h"

namespace velbor {

RealTime::RealTime() {
    elapsed.start();
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] {
        Clock::get().advance(0ms);
        sleepUntilDue();
    });
    Clock& clock = Clock::get();
    // Elapsed time is added to the Clock's reading at this moment, so its time continues from
    // there instead of starting again at zero.
    clock.follow([this, start = clock.now()] { return start + Millis{elapsed.elapsed()}; }, [this] { alarm.start(0); });
    sleepUntilDue();
}

RealTime::~RealTime() {
    Clock::get().follow({}, {});
}

void RealTime::sleepUntilDue() {
    // An overdue moment gives a wait of 0 ms. One three hours away is reached in steps of at most
    // an hour, as each alarm sets the next.
    if (const auto due = Clock::get().nextDue())
        alarm.start(std::clamp<Millis>(*due - Clock::get().now(), 0ms, 1h));
}

} // namespace velbor
