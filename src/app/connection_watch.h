#pragma once

#include "core/timer.h"

namespace velbor {

class Value;

/// Sees to it that a login whose session the server has lost ends, and tells the player. After each connection that
/// comes back within a login, and after each series of attempts that fails, the server is asked whether the role is
/// still online (223). An answer of no, or none within three seconds, asks for the role back (226) every three
/// seconds; a refusal, three unanswered requests or three failed series in a row end the login, and the login screen
/// then says "断线了，请重新登录！". A question stands across the connections made while it waits. A connection made
/// again over which the server speaks (any record, a heartbeat's answer too) has worked, however soon it is lost; the
/// fifth in a row over which nothing came ends the login the same way. On the login screen, where there is no login
/// to end, three failed series are the login screen's to tell: the server cannot be reached.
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
    void giveUp();

    int failedSeries = 0;
    /// The connections made again within a login, in a row, over which nothing came from the server.
    int unansweredConnections = 0;
    int reconnectCount = 0;
    /// The role that the last offline check asked about; 0 on the login screen.
    int askedAbout = 0;
    /// The login is ending because its session was lost.
    bool isLost = false;
    Lifeline alert;
    /// An offline check unanswered within a login counts as a no.
    Timer offlineTimer{*this, 3s, [this] { offlineCheckUnanswered(); }, Timer::once};
    Timer reconnectTimer{*this, 3s, [this] { tryReconnect(); }, Timer::once};
};

} // namespace velbor
