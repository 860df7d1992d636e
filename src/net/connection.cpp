/*
 * Keeps one connection alive through cycles of attempts. The attempt timer paces the tries; once
 * the link opens, a heartbeat goes out, the waiting requests are replayed and the connection is
 * announced. Arriving bytes pass through the record stream, and each complete record updates the
 * cookie before its handler runs. A request that cannot be written waits in the queue and starts a
 * new cycle, as does a reply timeout that no heartbeat answer has pushed back.
 */
#include "net/connection.h"

#include "core/text.h"
#include "core/trace.h"
#include "net/frame.h"

#include <exception>

namespace velbor {
namespace {

using namespace GNetCfg;
using GCommon::now;

constexpr Millis attemptTime = NET_TIMEOUT * 1s;
constexpr Millis heartbeatInterval = NET_HEART_BEAT_INTERVAL * 1s;

/// The connection's own notices. A server may send none of them: it would speak for the client.
bool isLocal(int id) {
    return id == MSG_NET_CONNECTED || id == MSG_NET_CLOSED || id == MSG_NET_SECURITY_ERROR;
}

} // namespace

CSocket::CSocket(Value& cookie)
    : cookie(cookie),
      link({.connected = [this] { connect_handler(); },
          .received =
              [this](const QByteArray& bytes) {
                  socket_data_handler({bytes.begin(), bytes.end()});
              },
          .forbidden = [this] { security_error_handler(); }}),
      attemptTimer(
          timers, attemptTime, [this] { connect_timeout(); }, Timer::once),
      heartbeatTimer(timers, heartbeatInterval, [this] { heart_beat(); }),
      replyTimeout(
          timers, REPLY_TIMEOUT, [this] { reconnect(); }, Timer::once) {}

void CSocket::connect(const QString& host, int port) {
    const QString target = host.isEmpty() ? "localhost" : host;
    // Each failed request asks for a reconnect. Were a running cycle restarted by it, the retry
    // count would return to zero and the cycle might never give up.
    if (isConnecting() && target == m_str_host && port == m_n_port)
        return;
    m_str_host = target;
    m_n_port = port;
    m_n_retry_count = 0;
    attempt();
}

void CSocket::close() {
    // Left running, the timer would open the link again when it expires.
    attemptTimer.stop();
    link.close();
}

void CSocket::reconnect() {
    // There is no target before the first connect or after _del, so nothing can revive the
    // connection then.
    if (!m_str_host.isEmpty())
        connect(m_str_host, m_n_port);
}

/// A refusal is not acted on: the timer alone decides, which paces the attempts.
void CSocket::attempt() {
    // The timers of the previous connection must not fire while the new one is being made.
    heartbeatTimer.stop();
    replyTimeout.stop();
    attemptTimer.restart();
    link.open(m_str_host, m_n_port);
}

void CSocket::connect_timeout() {
    // The first attempt is not counted as a retry: a limit of 3 would allow four attempts.
    if (m_n_retry_count == NET_RETRY_NUM) {
        cycleEnded.dispatch();
        return dispatch(MSG_NET_CLOSED);
    }
    ++m_n_retry_count;
    attempt();
}

void CSocket::connect_handler() {
    // This must precede the replay: while the timer runs, connect takes a cycle to be under way
    // and the reconnect below would do nothing.
    attemptTimer.stop();
    // Half a record from the previous connection must not be joined to the first bytes of this
    // one.
    records = {};
    isHeard = false;
    heart_beat();
    heartbeatTimer.restart();
    replyTimeout.restart();
    // A connection that fails during the replay is not announced; a new cycle begins instead.
    if (!replayUnsent())
        return reconnect();
    cycleEnded.dispatch();
    dispatch(MSG_NET_CONNECTED);
}

void CSocket::security_error_handler() {
    // Closing also stops the attempt timer, so the refused attempt is not followed by a retry.
    close();
    dispatch(MSG_NET_SECURITY_ERROR);
}

void CSocket::send_data(int id, const Value& content) {
    const auto frame = frameOf(GCommon::utf8ToUnicode(envelopeOf(cookie, id, content)));
    if (!frame)
        return trace("Request " + str(id) + " is too long for a frame, and was not sent");
    requested.dispatch(id, content);
    if (link.write(*frame))
        return;
    // The finished frame is queued, so a replay carries the cookie as it stood when the request
    // was made. The expiry is in seconds of the game's clock.
    m_vec_unsent_commands.push_back({id, *frame, now() + COMMAND_OVERDUE_TIME});
    reconnect();
}

void CSocket::_del() {
    close();
    link.detach();
    heartbeatTimer.stop();
    replyTimeout.stop();
    // Without a target, a later reconnect does nothing.
    m_str_host.clear();
    m_n_port = 0;
    GCommon::vector_clear(m_vec_unsent_commands);
    replayed.clear();
    records = {};
    CMsgObject::_del();
}

void CSocket::discardUnsent(int id) {
    std::erase_if(m_vec_unsent_commands, [id](const UnsentRequest& request) { return request.id == id; });
}

/// After a failure the queue stays whole, for the next connection.
bool CSocket::replayUnsent() {
    QByteArray frames;
    std::vector<int> ids;
    // Requests still worth sending are joined in their order into one write, so a single result
    // decides whether the queue may be emptied. One whose expiry equals the present second is
    // already dropped.
    for (const UnsentRequest& request : m_vec_unsent_commands)
        if (request.expiry > now()) {
            frames += request.frame;
            ids.push_back(request.id);
        }
    if (!frames.isEmpty() && !link.write(frames))
        return false;
    // Reached with nothing to write as well, which clears the expired requests and the ids of the
    // previous replay.
    GCommon::vector_clear(m_vec_unsent_commands);
    replayed = std::move(ids);
    return true;
}

/// Unlike a request, a heartbeat is neither escaped nor queued.
void CSocket::heart_beat() {
    const auto frame = frameOf(envelopeOf(cookie, MSG_NET_HEART_BEAT, Value::object()));
    if (!frame || !link.write(*frame))
        trace("心跳出错了!!!");
}

void CSocket::heart_resp() {
    // An answer that comes while the timer is stopped must not start it, or it could interrupt an
    // attempt.
    if (replyTimeout.isRunning())
        replyTimeout.restart();
}

void CSocket::socket_data_handler(std::string_view bytes) {
    records.append(bytes);
    // One arrival may complete several records or none; an unfinished rest waits for more bytes.
    while (const auto envelope = records.next())
        parse_content(*envelope);
    // Checked after the complete records are taken out, so only the unfinished rest counts towards
    // the limit.
    if (records.pendingSize() > longestRecord) {
        trace("A record from the server does not end; reconnecting");
        records = {};
        reconnect();
    }
}

void CSocket::parse_content(const Value& envelope) {
    // The exchange sets the flag and yields its old value, so the signal fires once until the next
    // connection resets it.
    if (!std::exchange(isHeard, true))
        heard.dispatch();
    // The cookie comes first, so that the requests which the handler makes carry it.
    if (const Value sent = envelope["cookie"]; sent.isObject())
        for (const auto& [key, value] : sent.members())
            cookie.set(key, value);
    if (const int id = envelope["msg_id"].toInt(); id == MSG_NET_HEART_BEAT)
        heart_resp();
    else if (isLocal(id))
        trace("A record from the server carries the connection's own id " + str(id) + ", and was dropped");
    else {
        arriving.dispatch(id);
        dispatch(id, envelope["content"]);
    }
}

/// A handler that fails must neither unwind through the event loop nor cost the records behind its own.
void CSocket::dispatch(int id, const Value& content) {
    try {
        message(id, content);
    } catch (const std::exception& failure) {
        trace("The handler of message " + str(id) + " failed: " + failure.what());
    }
}

void GNetIns::forgetLogin() {
    // Both sockets refer to this cookie, so replacing its value here changes what they send next.
    cookie = Value::object();
    gm_socket.discardAllUnsent();
}

} // namespace velbor
