/*
 * Repeats a task by registering fire with the clock under an owner of the timer's own, so that
 * stopping drops this registration and leaves the other callbacks of the timer's owner alone.
 */
#include "core/timer.h"

namespace velbor {

Timer::Timer(const Owner& owner, Millis interval, Clock::Task task, int repeatCount)
    : owner(owner), interval(interval), task(std::move(task)), repeatCount(repeatCount) {}

void Timer::start() {
    if (running && ownerAlive)
        return;
    restart();
}

void Timer::restart() {
    stop();
    running = true;
    firings = 0;
    ownerAlive = owner.lifeline();
    if (interval == eachFrame)
        Clock::get().eachFrame(run, [this] { fire(); });
    else
        Clock::get().every(run, interval, [this] { fire(); });
}

void Timer::stop() {
    if (std::exchange(running, false))
        run.dropCallbacks();
}

void Timer::fire() {
    if (!ownerAlive)
        return stop();
    // The last firing stops before the task runs, so a task that starts the timer again is not
    // stopped afterwards.
    if (repeatCount != forever && ++firings >= repeatCount)
        stop();
    // A copy, since the task may destroy this timer.
    Clock::Task{task}();
}

} // namespace velbor
