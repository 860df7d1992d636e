/*
 * Plays the server's end of the game connection in the same thread as the client, by running the
 * event loop by hand. Both ends count bytes, and sending or taking first waits until the counts
 * agree. What arrives is cut into frames by length and kept as parsed requests until a test takes
 * them.
 */
#include "tests/support/scripted_server.h"

#include "net/connection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

namespace velbor {
namespace {

CSocket& client() {
    return GNetIns::get().gm_socket;
}

void runEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline{20s};
    // Events run at least once, even when the condition already holds. Running out of the 20
    // seconds marks the test as failed but still returns to the caller.
    do
        QCoreApplication::processEvents();
    while (!done() && !deadline.hasExpired());
    EXPECT_TRUE(done()) << "The scripted server waited in vain";
}

} // namespace

ScriptedServer::ScriptedServer() : listener(std::make_unique<QTcpServer>()) {
    QObject::connect(listener.get(), &QTcpServer::newConnection, [this] { accept(); });
    setListening(true);
}

ScriptedServer::~ScriptedServer() = default;

void ScriptedServer::setListening(bool listening) {
    if (!listening)
        return listener->close();
    // The first call asks for port 0, so the system picks a free one. That port is kept, and
    // listening again after a pause uses the same address.
    EXPECT_TRUE(listener->listen(QHostAddress::LocalHost, static_cast<quint16>(listeningPort)));
    listeningPort = listener->serverPort();
}

void ScriptedServer::connectClient() {
    client().connect("127.0.0.1", port());
    settle();
}

void ScriptedServer::hangUp() {
    settle();
    peer.reset();
    runEventsUntil([] { return !client().isConnected(); });
}

void ScriptedServer::settle() {
    runEventsUntil([this] { return isSettled(); });
}

// Without a connection, an attempt under way counts as unsettled only while the listener could
// still accept it. With one, the client may know of the connection before the server has accepted
// it, so the peer is checked as well as the counts.
bool ScriptedServer::isSettled() const {
    if (!client().isConnected())
        return !client().isConnecting() || !listener->isListening();
    const Traffic traffic = client().traffic();
    return peer && peer->state() == QAbstractSocket::ConnectedState && traffic.sent == bytesReceived &&
           traffic.received == bytesSent;
}

void ScriptedServer::accept() {
    peer.reset(listener->nextPendingConnection());
    peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(peer.get(), &QTcpSocket::readyRead, [this] { read(); });
    ++connections;
    // The counts and the half-read frame belong to one connection and start afresh; requests not
    // yet taken survive a reconnect.
    bytesSent = bytesReceived = 0;
    unframed.clear();
}

void ScriptedServer::read() {
    // This must come before readAll, which leaves nothing available to count.
    bytesReceived += peer->bytesAvailable();
    unframed += peer->readAll();
    while (unframed.size() >= 2) {
        // The length includes its own two bytes: 12 stands for 10 bytes of JSON. An incomplete
        // frame stays in the buffer until more arrives.
        const int length = qFromLittleEndian<quint16>(unframed.constData());
        ASSERT_GT(length, 2);
        if (unframed.size() < length)
            return;
        const QByteArray frame = unframed.first(length);
        unframed.remove(0, length);
        const auto envelope = Value::parse({frame.begin() + 2, frame.end()});
        ASSERT_TRUE(envelope) << "Not JSON: " << frame.toStdString();
        requests.push_back({(*envelope)["msg_id"].toInt(), (*envelope)["content"], (*envelope)["cookie"], frame});
    }
}

void ScriptedServer::sendBytes(const QByteArray& bytes) {
    settle();
    ASSERT_TRUE(peer) << "The client is not connected";
    bytesSent += peer->write(bytes);
    settle();
}

void ScriptedServer::reply(int id, const Value& content, const Value& cookie) {
    Value envelope = Value::object({{"msg_id", id}, {"content", content}});
    if (cookie.isPresent())
        envelope.set("cookie", cookie);
    sendBytes('(' + envelope.toJson() + ')');
}

std::vector<ScriptedServer::Request> ScriptedServer::takeAll() {
    settle();
    return std::exchange(requests, {});
}

std::vector<ScriptedServer::Request> ScriptedServer::takeRequests() {
    auto taken = takeAll();
    // Heartbeats dropped here are gone; a later takeAll does not bring them back.
    std::erase_if(taken, [](const Request& request) { return request.id == GNetCfg::MSG_NET_HEART_BEAT; });
    return taken;
}

std::vector<int> ScriptedServer::takeIds() {
    std::vector<int> ids;
    for (const Request& request : takeRequests())
        ids.push_back(request.id);
    return ids;
}

} // namespace velbor
