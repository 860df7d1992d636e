#pragma once

#include "core/value.h"

#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace velbor {

/// The far end of the game connection, on a real loopback socket. It says nothing by itself: the test reads what
/// came, and sends what it likes. Each call returns when the bytes have arrived and been handled; the clock stands.
///
///     ScriptedServer server;
///     server.connectClient();
///     CToS::CToS_OpenWorkShop();
///     EXPECT_THAT(server.takeIds(), ElementsAre(98));
///     server.reply(98, json("{}"));
class ScriptedServer {
public:
    struct Request {
        int id = 0;
        Value content;
        Value cookie;
        /// As it was on the wire, with its length.
        QByteArray frame;
    };

    ScriptedServer();
    ~ScriptedServer();

    int port() const { return listeningPort; }
    /// While it does not listen, attempts are refused.
    void setListening(bool listening);
    /// Connects the game connection to this server.
    void connectClient();
    /// Closes the connection, and waits until the client's socket knows.
    void hangUp();
    int connectionCount() const { return connections; }

    /// Runs the event loop until an attempt under way has been accepted and nothing is in flight.
    void settle();

    void sendBytes(const QByteArray& bytes);
    /// Sends a record; it has a cookie only when one is given.
    void reply(int id, const Value& content, const Value& cookie = {});

    /// What has come since the last take. Only `takeAll` includes the heartbeats.
    std::vector<Request> takeAll();
    std::vector<Request> takeRequests();
    std::vector<int> takeIds();

private:
    void accept();
    void read();
    bool isSettled() const;

    std::unique_ptr<QTcpServer> listener;
    std::unique_ptr<QTcpSocket> peer;
    int listeningPort = 0;
    int connections = 0;
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;
    QByteArray unframed;
    std::vector<Request> requests;
};

} // namespace velbor
