#pragma once

#include "contracts/module.h"
#include "core/timer.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace velbor {

/// The server's clock. It starts from the time in the login reply and moves on in whole minutes.
class GameTimeManager : public PerLogin<GameTimeManager>, private Owner {
public:
    /// Sets the clock to that many seconds since 1970 and counts the minutes from now.
    void initServerTimer(double seconds);

    /// Tells the display the time now, and then every minute while its owner lasts. A second call changes nothing.
    void registerComp(const Owner& owner, IServerTime& display);

    /// The time of the last whole minute's tick, in the device's zone; the device's time until the server's is known.
    QDateTime getCurrentTime() const;

private:
    struct Registration {
        Lifeline alive;
        IServerTime* display;
    };

    void tick();
    void tell(IServerTime& display) const;

    std::optional<QDateTime> initTime;
    std::vector<Registration> updateComps;
    Timer serverTimer{*this, 1min, [this] { tick(); }};
};

} // namespace velbor
