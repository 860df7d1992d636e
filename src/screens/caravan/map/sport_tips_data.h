#pragma once

#include "core/value.h"
#include "data/caravan/open_requests.h"

#include <map>

namespace velbor {

/// Tells whether a town's last request is old enough for another.
class SportTipsTimer {
public:
    /// In seconds.
    static constexpr int timeDelay = 10;

    /// A new countdown, over from the start, that lasts that many seconds once started.
    static SportTipsTimer getInstance(int timeDelay = SportTipsTimer::timeDelay) {
        SportTipsTimer timer;
        timer.delay = std::chrono::seconds{timeDelay};
        return timer;
    }

    void startTimeCount() { end = Clock::get().now() + delay; }
    bool isTimeOver() const { return Clock::get().now() >= end; }

private:
    Millis delay = std::chrono::seconds{timeDelay};
    Millis end{0};
};

/// The towns' prices for their tips. An answer is reused for a while, so that a pointer wandering over the map does
/// not ask the server again and again.
class sportTipsData {
public:
    /// The stored answer while the town was asked recently. Otherwise absent: the town is to be asked, and a countdown
    /// that was over starts again.
    Value getNetTipsData(int cityId);
    /// Asks the server for the town's tip.
    void ask(int cityId);
    /// Stores an answer for the town that it was asked for, and gives that town.
    std::optional<int> receive(const Value& answer);

private:
    std::map<int, Value> cityTipsDataList;
    std::map<int, SportTipsTimer> saveTimeConList;
    OpenRequests<int> asked;
};

} // namespace velbor
