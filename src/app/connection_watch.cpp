#include "app/connection_watch.h"

#include "data/role/role_data.h"
#include "net/messages.h"
#include "net/requests/role.h"
#include "shell/alert_show.h"
#include "shell/login_end.h"

namespace velbor {
namespace {

constexpr int mostSeries = 3;
constexpr int mostReconnects = 3;

} // namespace

ConnectionWatch::ConnectionWatch() {
    onMessage(*this, GNetCfg::MSG_NET_CONNECTED, [this](const Value&) { net_connected_handler(); });
    onMessage(*this, GNetCfg::MSG_NET_CLOSED, [this](const Value&) { net_closed_handler(); });
    onMessage(*this, CProtocol::C2S_DEBUG_OFFLINE, [this](const Value&) { stillOnline(); });
    onMessage(*this, CProtocol::C2S_RE_CONNECT, [this](const Value&) { reconnectSuccess(); });
}

void ConnectionWatch::reset() {
    failedSeries = 0;
    offlineTimer.stop();
    reconnectSuccess();
}

void ConnectionWatch::net_closed_handler() {
    if (++failedSeries >= mostSeries)
        return giveUp();
    // The check cannot go out, which starts the next series of attempts.
    CToS::CToS_CheckOffline(RoleData::get().id);
    offlineTimer.restart();
}

void ConnectionWatch::tryReconnect() {
    if (++reconnectCount > mostReconnects)
        return giveUp();
    CToS::CToS_TryReconnect(RoleData::get().id);
    reconnectTimer.restart();
}

void ConnectionWatch::reconnectSuccess() {
    reconnectTimer.stop();
    reconnectCount = 0;
}

void ConnectionWatch::giveUp() {
    if (!alert)
        alert = AlertShow::pop("断线了，请重新登录！", {.callback = [] { LoginEnd::get().requested.dispatch(); }});
}

} // namespace velbor
