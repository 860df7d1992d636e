#pragma once

#include "core/clock.h"

namespace velbor {

/// A timer that can be started and stopped, held as a member: `Timer countdown{*this, 1s, [this] { tick(); }};`
/// It is made stopped, and ends with itself or its owner, whichever goes first.
class Timer {
public:
    /// The interval of a timer that fires on every frame.
    static constexpr Millis eachFrame{-1};
    static constexpr int once = 1;
    static constexpr int forever = 0;

    Timer(const Owner& owner, Millis interval, Clock::Task task, int repeatCount = forever);

    /// Starts it; one that runs already keeps its deadline.
    void start();
    void restart();
    void stop();
    bool isRunning() const { return running; }

    /// Takes effect at the next start.
    void setInterval(Millis next) { interval = next; }

private:
    void fire();

    const Owner& owner;
    Millis interval;
    Clock::Task task;
    int repeatCount;
    int firings = 0;
    bool running = false;
    Lifeline ownerAlive;
    Owner run;
};

} // namespace velbor
