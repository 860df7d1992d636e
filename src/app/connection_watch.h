#pragma once

#include "core/timer.h"

namespace velbor {

/// Keeps trying while the game server cannot be reached, and in the end tells the player.
class ConnectionWatch : private Owner {
public:
    ConnectionWatch();

    /// Asks the server every three seconds to take the player back, and gives up after three times.
    void startReconnecting() { reconnectTimer.restart(); }
    /// A login has ended: the next one has all its attempts again.
    void reset();

private:
    void net_connected_handler() { failedSeries = 0; }
    void net_closed_handler();
    void stillOnline() { offlineTimer.stop(); }
    void tryReconnect();
    void reconnectSuccess();
    void giveUp();

    int failedSeries = 0;
    int reconnectCount = 0;
    Lifeline alert;
    /// Runs while an offline check is unanswered; the connection's own reports decide what follows.
    Timer offlineTimer{*this, 3s, [] {}, Timer::once};
    Timer reconnectTimer{*this, 3s, [this] { tryReconnect(); }, Timer::once};
};

} // namespace velbor
