#pragma once

#include "core/timer.h"

#include <optional>

namespace velbor {

/// The five seconds that must pass between two chat lines or hero shows (zhanshi: to show off).
class HeroZhanShiAndChat : public PerRun<HeroZhanShiAndChat>, private Owner {
public:
    /// Whether a line or a hero show must be refused now.
    bool isCoolingDown() const { return timerIndex != idle && isSendMsg; }
    /// Makes the one-second count the first time; later calls change nothing.
    void initTimer() {
        if (!timer)
            timer.emplace(static_cast<const Owner&>(*this), 1s, [this] { tick(); });
    }
    /// Sets the count to five; one that is running keeps its pace.
    void startTimer() {
        initTimer();
        timer->start();
        timerIndex = idle - 1;
    }

    static constexpr int idle = 6;
    /// The seconds left, or `idle`.
    int timerIndex = idle;
    /// Set by every chat line that arrives and by a hero show; cleared when a count ends.
    bool isSendMsg = false;

private:
    void tick() {
        if (--timerIndex > 0)
            return;
        timer->stop();
        timerIndex = idle;
        isSendMsg = false;
    }

    std::optional<Timer> timer;
};

} // namespace velbor
