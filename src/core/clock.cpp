/*
 * Keeps timers sorted by due time and frame handlers in a list, and runs both from advanceTo(),
 * one step at a time. nextDue() looks for the earliest work again after each step, so a task may
 * add or end work while the clock moves. Work whose owner has ended is dropped without running.
 */
#include "core/clock.h"

#include <algorithm>

namespace velbor {
namespace {

/// After a longer stall, such as a phone asleep, animations skip ahead. Timers always catch up.
constexpr Millis longestFrameCatchUp = 2s;
/// In real time, a chain of tasks that takes longer, such as a login's loads, breaks off so that the window is painted.
constexpr Millis longestTurn = 30ms;

std::int64_t firstFrameAfter(Millis time) {
    return Clock::framesBy(time) + 1;
}

} // namespace

Millis Clock::now() const {
    // While tasks run, time stands at the moment being handled; the larger value keeps it from
    // going backwards.
    return realTime && !advancing ? std::max(current, realTime()) : current;
}

void Clock::after(const Owner& owner, Millis delay, Task task) {
    schedule(now() + std::max(delay, 0ms), {owner.lifeline(), std::move(task)});
}

void Clock::every(const Owner& owner, Millis interval, Task task) {
    // An interval of 0 would mark a one-off timer in runNextTimer().
    interval = std::max(interval, 1ms);
    schedule(now() + interval, {owner.lifeline(), std::move(task), interval});
}

void Clock::eachFrame(const Owner& owner, Task task) {
    // nextFrame stands still while there are no handlers, so the first one must bring it up to the
    // present.
    if (frameTasks.empty())
        nextFrame = firstFrameAfter(now());
    frameTasks.push_back(std::make_shared<Entry>(Entry{owner.lifeline(), std::move(task)}));
    if (wake && !advancing)
        wake();
}

void Clock::schedule(Millis due, Entry entry) {
    timers.emplace(due, std::move(entry));
    if (wake && !advancing)
        wake();
}

void Clock::advance(Millis span) {
    advanceTo(now() + span);
}

void Clock::advanceFrames(int count) {
    // From 0 ms, three frames end at frame 3, which is 50 ms.
    advanceTo(timeOfFrame(firstFrameAfter(current) + count - 1));
}

void Clock::advanceTo(Millis target) {
    const bool wasAdvancing = std::exchange(advancing, true);
    if (realTime) {
        // After a stall of 10 s, the frames of the first 8 s are left out.
        nextFrame = std::max(nextFrame, firstFrameAfter(target - longestFrameCatchUp));
        // What the overdue timers start, such as an attempt to reconnect, must get its full time from the present.
        if (target - current > longestFrameCatchUp)
            current = target;
    }
    const Millis endOfTurn = realTime ? realTime() + longestTurn : Millis::max();
    for (auto due = nextDue(); due && *due <= target; due = nextDue()) {
        // What is still due stays queued for the next advance.
        if (realTime && realTime() > endOfTurn) {
            target = current;
            break;
        }
        current = std::max(current, *due);
        if (std::exchange(lastWake, current) != current)
            ++wakes;
        // At an equal time, timers go before the frame.
        if (!timers.empty() && timers.begin()->first == *due)
            runNextTimer();
        else
            runFrame();
    }
    current = std::max(current, target);
    advancing = wasAdvancing;
}

void Clock::runNextTimer() {
    // Taken out of the map first, so that the task may change the timers freely. It goes back at
    // its due time plus the interval, not at the present, so it does not drift and missed rounds
    // run one by one.
    auto timer = timers.extract(timers.begin());
    const Entry& entry = timer.mapped();
    entry.task();
    if (entry.interval > 0ms && entry.alive) {
        timer.key() += entry.interval;
        timers.insert(std::move(timer));
    }
}

void Clock::runFrame() {
    ++nextFrame;
    // The copy lets handlers add others, which wait for the next frame.
    for (const auto snapshot = frameTasks; const auto& entry : snapshot)
        if (entry->alive)
            entry->task();
}

Millis Clock::nextFrameTime() const {
    return timeOfFrame(nextFrame);
}

std::optional<Millis> Clock::nextDue() {
    while (!timers.empty() && !timers.begin()->second.alive)
        timers.erase(timers.begin());
    std::erase_if(frameTasks, [](const auto& entry) { return !entry->alive; });

    std::optional<Millis> due;
    if (!timers.empty())
        due = timers.begin()->first;
    if (!frameTasks.empty())
        due = std::min(due.value_or(Millis::max()), nextFrameTime());
    return due;
}

std::size_t Clock::frameHandlers() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(frameTasks, [](const auto& entry) { return bool{entry->alive}; }));
}

void Clock::follow(std::function<Millis()> source, Task onNewWork) {
    realTime = std::move(source);
    wake = std::move(onNewWork);
}

} // namespace velbor
