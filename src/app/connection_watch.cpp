#include "app/connection_watch.h"

#include "contracts/login.h"
#include "data/role/role_data.h"
#include "net/connection.h"
#include "net/messages.h"
#include "net/requests/role.h"
#include "shell/alert_show.h"
#include "shell/login_end.h"
#include "shell/modules.h"

namespace velbor {
namespace {

constexpr int mostSeries = 3;
constexpr int mostReconnects = 3;
constexpr int mostUnansweredConnections = 5;

/// The server's yes, to both questions; anything else it answers is a no.
bool saysYes(const Value& answer) {
    return answer == 1 || answer["flag"] == 1;
}

bool isInGame() {
    return RoleData::get().id != 0;
}

} // namespace

ConnectionWatch::ConnectionWatch() {
    onMessage(*this, GNetCfg::MSG_NET_CONNECTED, [this](const Value&) { net_connected_handler(); });
    onMessage(*this, GNetCfg::MSG_NET_CLOSED, [this](const Value&) { net_closed_handler(); });
    onMessage(*this, CProtocol::C2S_DEBUG_OFFLINE, [this](const Value& answer) { stillOnline(answer); });
    onMessage(*this, CProtocol::C2S_RE_CONNECT, [this](const Value& answer) { reconnectSuccess(answer); });
    // A line that keeps breaking costs nothing while the server answers over each connection made again.
    GNetIns::get().gm_socket.heard.add(*this, [this] { unansweredConnections = 0; });
}

void ConnectionWatch::reset() {
    failedSeries = 0;
    unansweredConnections = 0;
    stopAsking();
    if (std::exchange(isLost, false) && !alert)
        alert = AlertShow::pop("断线了，请重新登录！");
}

void ConnectionWatch::startReconnecting() {
    if (!reconnectTimer.isRunning() && !isLost)
        tryReconnect();
}

/// A server that was away may have come back without the session, so a connection made again within a login asks.
/// A question already asked waits on for its answer: a server that drops every connection must not put it off.
void ConnectionWatch::net_connected_handler() {
    failedSeries = 0;
    if (!isInGame() || isLost)
        return;
    if (++unansweredConnections >= mostUnansweredConnections)
        return giveUp();
    if (!offlineTimer.isRunning() && !reconnectTimer.isRunning())
        checkOnline();
}

void ConnectionWatch::net_closed_handler() {
    if (isLost)
        return;
    if (++failedSeries < mostSeries)
        // The check cannot go out, which starts the next series of attempts.
        return checkOnline();
    // A player who was never let in has no session to lose: the connection rests until the next tap.
    auto* login = getDataByName<ILogging>(ModuleDictionary::LOGGING);
    if (!isInGame() && login && login->serverUnreachable()) {
        failedSeries = 0;
        return;
    }
    giveUp();
}

void ConnectionWatch::checkOnline() {
    askedAbout = RoleData::get().id;
    CToS::CToS_CheckOffline(askedAbout);
    offlineTimer.restart();
}

void ConnectionWatch::stillOnline(const Value& answer) {
    offlineTimer.stop();
    if (saysYes(answer))
        stopAsking();
    else if (isAboutThisLogin())
        startReconnecting();
}

void ConnectionWatch::offlineCheckUnanswered() {
    if (isAboutThisLogin())
        startReconnecting();
}

/// A question asked on the login screen says nothing of a login that has begun since.
bool ConnectionWatch::isAboutThisLogin() const {
    return isInGame() && askedAbout == RoleData::get().id;
}

void ConnectionWatch::tryReconnect() {
    if (++reconnectCount > mostReconnects)
        return giveUp();
    CToS::CToS_TryReconnect(RoleData::get().id);
    reconnectTimer.restart();
}

void ConnectionWatch::reconnectSuccess(const Value& answer) {
    if (!reconnectTimer.isRunning() && reconnectCount == 0)
        return;
    if (!saysYes(answer))
        return giveUp();
    stopAsking();
}

void ConnectionWatch::stopAsking() {
    offlineTimer.stop();
    reconnectTimer.stop();
    reconnectCount = 0;
}

/// Nothing of the lost session stays on the stage: the login ends first, and `reset` then tells the player.
void ConnectionWatch::giveUp() {
    if (std::exchange(isLost, true))
        return;
    stopAsking();
    LoginEnd::get().requested.dispatch();
}

} // namespace velbor
