#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTcpSocket;

namespace velbor {

/// A loopback line between the client and its game server that can be made as bad as a phone's network: cut, stalled,
/// or losing the next record of an id either way. It speaks the game's framing only to tell where a request or a
/// record ends; everything that it passes on goes as it came. A record from the server is passed on when it is whole.
///
///     BadLine line{sandboxPort};
///     line.listen();                                  // the client connects to line.port()
///     line.swallowReply(CProtocol::MSG_FIGHT_EX_ROUND_DATA);
///     line.cut();
///
/// It serves any number of connections at once; a command applies to all of them.
class BadLine {
public:
    /// What has gone through one end of a connection.
    struct Bytes {
        std::int64_t sent = 0;
        std::int64_t received = 0;
    };
    /// One connection of the client, with the line's own to the server behind it.
    struct Ends {
        /// Read from the client, and written to it.
        Bytes client;
        /// Written to the server, and read from it.
        Bytes server;
        bool isServerConnected = false;
    };

    /// `report` hears every thing that the line does on command or notices, as a line of text.
    explicit BadLine(quint16 serverPort, std::function<void(const QString&)> report = {});
    ~BadLine();
    BadLine(const BadLine&) = delete;
    BadLine& operator=(const BadLine&) = delete;

    /// On loopback; 0 takes any free port.
    bool listen(quint16 port = 0);
    quint16 port() const { return listener.serverPort(); }

    /// Drops every connection at once, at both ends, with whatever the line holds for them.
    void cut();
    /// Holds whatever comes either way, until `flow`. The connections stay open.
    void stall();
    /// Passes on what was held, in order, and what comes from now on.
    void flow();
    bool isStalled() const { return stalled; }
    /// While refusing, a connection from the client is closed as soon as it is made.
    void refuse(bool refusing);

    /// Drops the next record of that id from the server; each call drops one more.
    void swallowReply(int id);
    /// Drops the next request of that id from the client.
    void swallowRequest(int id);
    /// Records and requests dropped so far.
    int swallowedCount() const { return swallowed; }
    /// Requests of that id that came from the client, dropped or not.
    int requestCount(int id) const;

    /// The connections that are open now, towards the client.
    std::vector<Ends> connections() const;
    int connectionCount() const { return accepted; }
    /// Bytes that move by themselves: written and not yet gone out, or waiting for the server's connection. What the
    /// line holds on command does not count.
    bool isBusy() const;

    /// One line of what the line is doing.
    QString status() const;

private:
    struct Pair;

    void accept();
    void fromClient(Pair& pair);
    void fromServer(Pair& pair);
    void toServer(Pair& pair, const QByteArray& bytes);
    void toClient(Pair& pair, const QByteArray& bytes);
    bool takeSwallowed(std::map<int, int>& armed, int id, const char* what);
    void drop(Pair& pair);
    void say(const QString& line) const;

    quint16 serverPort;
    std::function<void(const QString&)> report;
    QTcpServer listener;
    std::vector<std::unique_ptr<Pair>> pairs;
    std::map<int, int> repliesToSwallow;
    std::map<int, int> requestsToSwallow;
    std::map<int, int> requestsSeen;
    bool stalled = false;
    bool refusing = false;
    int swallowed = 0;
    int accepted = 0;
};

} // namespace velbor
