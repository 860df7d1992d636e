#pragma once

#include "core/lifetime.h"
#include "core/signal.h"

#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace velbor {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

/// Drives every timer, tween, clip and frame handler. It moves only when advanced: by real time in the game, by hand
/// in a test.
class Clock : public PerRun<Clock> {
public:
    using Task = std::function<void()>;
    static constexpr int framesPerSecond = 60;

    /// The time since the clock was made.
    Millis now() const;

    /// The device's date and time.
    QDateTime timeOfDay() const { return origin.addMSecs(now().count()); }
    void setTimeOfDay(const QDateTime& time) { origin = time.addMSecs(-now().count()); }

    void after(const Owner& owner, Millis delay, Task task);
    void every(const Owner& owner, Millis interval, Task task);
    void eachFrame(const Owner& owner, Task task);

    /// Runs the task in a later turn, with no time passing.
    void soon(const Owner& owner, Task task) { after(owner, 0ms, std::move(task)); }

    /// Moves the time on, running whatever falls due in order. `advance(0ms)` runs what is due now.
    void advance(Millis span);
    void advanceFrames(int count);

    /// How many frames have fallen due since the clock was made; one more falls due at `timeOfFrame(frameCount() + 1)`.
    /// What sleeps through frames while no one sees it counts by these to catch up.
    std::int64_t frameCount() const { return framesBy(now()); }
    static std::int64_t framesBy(Millis time) { return time.count() * framesPerSecond / 1000; }
    static Millis timeOfFrame(std::int64_t frame) {
        return Millis{(frame * 1000 + framesPerSecond - 1) / framesPerSecond};
    }

    /// When something next falls due; nothing while the clock has nothing to do.
    std::optional<Millis> nextDue();

    /// How many moments something has run at: in real time each wakes the program from its sleep, unless it was late.
    std::int64_t wakeUps() const { return wakes; }
    /// The frame handlers whose owners live: what runs on every frame.
    std::size_t frameHandlers() const;

    /// Makes `now()` follow a source of real time between advances. `wake` is called when there is new work.
    void follow(std::function<Millis()> realTime, Task wake);

private:
    struct Entry {
        Lifeline alive;
        Task task;
        Millis interval{0};
    };

    void schedule(Millis due, Entry entry);
    void advanceTo(Millis target);
    void runNextTimer();
    void runFrame();
    Millis nextFrameTime() const;

    Millis current{0};
    std::int64_t nextFrame = 1;
    std::int64_t wakes = 0;
    Millis lastWake{-1};
    bool advancing = false;
    QDateTime origin = QDateTime::currentDateTime();
    std::multimap<Millis, Entry> timers;
    std::vector<std::shared_ptr<Entry>> frameTasks;
    std::function<Millis()> realTime;
    Task wake;
};

} // namespace velbor
