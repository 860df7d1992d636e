#pragma once

#include "core/timer.h"

namespace velbor {

class Value;

/// Sees to it that a login whose session the server has lost ends, and tells the player. After each connection that
/// comes back within a login, and after each series of attempts that fails, the server is asked whether the role is
/// still online (223). An answer of no, or none within three seconds, asks for the role back (226) every three
/// seconds; a refusal, three unanswered requests or three failed series in a row end the login, and the login screen
/// then says "断线了，请重新登录！". A question stands across the connections made while it waits, and connections
/// made again and again count together: the fifth in a row, none of them still open a heartbeat's interval after it
/// was made, ends the login the same way.
class ConnectionWatch : private Owner {
public:
    ConnectionWatch();

    /// Asks the server every three seconds to take the player back, and gives up after three times.
    void startReconnecting();
    /// A login has ended: the next one has all its attempts again. If it was lost, the player is told now, over the
    /// login screen.
    void reset();

private:
    void net_connected_handler();
    void net_closed_handler();
    void checkOnline();
    void stillOnline(const Value& answer);
    void offlineCheckUnanswered();
    bool isAboutThisLogin() const;
    void tryReconnect();
    void reconnectSuccess(const Value& answer);
    void stopAsking();
    void connectionStood();
    void giveUp();

    int failedSeries = 0;
    /// The connections made again within a login since one last stood for a heartbeat's interval.
    int restlessConnections = 0;
    int reconnectCount = 0;
    /// The role that the last offline check asked about; 0 on the login screen.
    int askedAbout = 0;
    /// The login is ending because its session was lost.
    bool isLost = false;
    Lifeline alert;
    /// An offline check unanswered within a login counts as a no.
    Timer offlineTimer{*this, 3s, [this] { offlineCheckUnanswered(); }, Timer::once};
    Timer reconnectTimer{*this, 3s, [this] { tryReconnect(); }, Timer::once};
    /// A connection stands if it is still open a heartbeat's interval after it was made.
    Timer steadyTimer{*this, 30s, [this] { connectionStood(); }, Timer::once};
};

} // namespace velbor
