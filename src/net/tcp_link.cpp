/*
 * Wraps a QTcpSocket and passes its signals on through the handlers in `events`. `open` starts an
 * attempt, `connected` follows once it succeeds, and only from then on does `write` accept bytes.
 * Errors other than a refused access are not passed on.
 */
#include "net/tcp_link.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace velbor {

TcpLink::TcpLink(Events handlers) : events(std::move(handlers)), socket(std::make_unique<QTcpSocket>()) {
    socket->setProxy(QNetworkProxy::NoProxy);
    QObject::connect(socket.get(), &QTcpSocket::connected, [this] {
        // Requests are small, and the player waits for each.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        events.connected();
    });
    QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] {
        if (!isOpen())
            return;
        const QByteArray bytes = socket->readAll();
        // Counted before the handler runs, so `traffic` already includes these bytes there.
        counted.received += bytes.size();
        events.received(bytes);
    });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::SocketAccessError)
            events.forbidden();
    });
}

TcpLink::~TcpLink() {
    socket->disconnect();
}

void TcpLink::detach() {
    socket->disconnect();
}

void TcpLink::open(const QString& host, int port) {
    close();
    // Each connection counts from zero.
    counted = {};
    socket->connectToHost(host, static_cast<quint16>(port));
}

void TcpLink::close() {
    socket->abort();
}

bool TcpLink::isOpen() const {
    return socket->state() == QAbstractSocket::ConnectedState;
}

bool TcpLink::write(const QByteArray& bytes) {
    // A partial write also returns false, and is not counted.
    if (!isOpen() || socket->write(bytes) != bytes.size())
        return false;
    counted.sent += bytes.size();
    socket->flush();
    // The flush may discover a broken connection, so the state is asked again.
    return isOpen();
}

} // namespace velbor
