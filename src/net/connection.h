#pragma once

#include "core/timer.h"
#include "net/message_object.h"
#include "net/record_stream.h"
#include "net/tcp_link.h"

#include <algorithm>

namespace velbor {

/// The connection to the game server. It sends requests, dispatches records by their id, keeps itself alive with a
/// heartbeat, reconnects, and replays what could not be sent. It reports its own events as the messages of GNetCfg.
class CSocket : public CMsgObject {
public:
    /// An unfinished record that grows past this size costs the connection.
    static constexpr std::size_t longestRecord = 16 * 1024 * 1024;

    /// The server's cookies are merged into `cookie`, which goes out with every request.
    explicit CSocket(Value& cookie);

    /// Starts a cycle of attempts, unless one to the same place is running. No host means this device.
    void connect(const QString& host, int port);
    /// Drops the connection or the attempt. The next request, or the reply timeout, connects again.
    void close();
    bool isConnecting() const { return attemptTimer.isRunning(); }
    bool isConnected() const { return link.isOpen(); }
    Traffic traffic() const { return link.traffic(); }

    /// Sends a request; if that fails, queues it and reconnects. One that is too long for a frame is refused.
    void send_data(int id, const Value& content);
    /// Every request that is made, whether it goes out at once or waits.
    Signal<int, Value> requested;
    /// The connection has been made, or given up: whatever was asked over the one before will not be answered.
    Signal<> cycleEnded;
    /// The first record of the server, heartbeat answers included, has come over the present connection.
    Signal<> heard;
    /// A record of this id from the server is about to be handed to its handler.
    Signal<int> arriving;

    /// Ends the connection for good: it forgets its target, its timers, its unsent requests and its handlers, and
    /// hears its socket no more.
    void _del() override;

    /// Drops the requests of an id that wait for a connection: they were asked by a wait that has been given up.
    void discardUnsent(int id);
    void discardAllUnsent() { m_vec_unsent_commands.clear(); }
    /// A request of this id waited for the present connection and went out as it was made. One that waited so long
    /// that it was no longer worth sending did not.
    bool wentOutAsItWasMade(int id) const { return std::ranges::find(replayed, id) != replayed.end(); }

    /// Takes an arrival of bytes from the server, and dispatches the records that it completes.
    void socket_data_handler(std::string_view bytes);

private:
    struct UnsentRequest {
        int id;
        QByteArray frame;
        qint64 expiry;
    };

    void reconnect();
    void attempt();
    void connect_timeout();
    void connect_handler();
    void security_error_handler();
    bool replayUnsent();
    void heart_beat();
    void heart_resp();
    void parse_content(const Value& envelope);
    void dispatch(int id, const Value& content = nullptr);

    Value& cookie;
    /// Empty before the first `connect`.
    QString m_str_host;
    int m_n_port = 0;
    int m_n_retry_count = 0;
    bool isHeard = false;
    std::vector<UnsentRequest> m_vec_unsent_commands;
    /// The ids of the requests that went out as the present connection was made.
    std::vector<int> replayed;
    RecordStream records;
    TcpLink link;
    Owner timers;
    Timer attemptTimer;
    Timer heartbeatTimer;
    Timer replyTimeout;
};

/// The game's connections, and the cookie by which the server knows the player.
struct GNetIns : PerRun<GNetIns> {
    /// Forgets the cookie and the unsent requests, so that nothing of one player goes out for the next.
    void forgetLogin();
    /// The connections last as long as the program: there is nothing to let go of early.
    void _del() {}

    Value cookie = Value::object();
    CSocket gm_socket{cookie};
    /// For a chat server of its own. It stays unconnected, since the game server carries the chat.
    CSocket gc_socket{cookie};
};

} // namespace velbor
