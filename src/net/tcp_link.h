#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QTcpSocket;

namespace velbor {

/// The bytes of one connection so far. When they match the server's counts, nothing is in flight.
struct Traffic {
    std::int64_t sent = 0;
    std::int64_t received = 0;
};

/// The device's TCP socket, reduced to what the game connection asks of it.
class TcpLink {
public:
    struct Events {
        std::function<void()> connected;
        std::function<void(const QByteArray&)> received;
        /// The device does not allow the connection.
        std::function<void()> forbidden;
    };

    explicit TcpLink(Events events);
    ~TcpLink();

    /// Drops the present connection or attempt, and starts a new one.
    void open(const QString& host, int port);
    void close();
    /// Reports nothing more of the socket.
    void detach();
    bool isOpen() const;
    /// Sends at once. False unless the link is open: nothing is held back for a connection that is still being made.
    bool write(const QByteArray& bytes);
    Traffic traffic() const { return counted; }

private:
    Events events;
    Traffic counted;
    std::unique_ptr<QTcpSocket> socket;
};

} // namespace velbor
