/*
 * Relays bytes between each client socket and a server socket of its own, splitting both streams
 * into whole messages so that chosen ones can be dropped. `accept` makes a pair and wires its
 * signals. `fromClient` and `fromServer` gather bytes, split off messages, ask `takeSwallowed`,
 * and hand the rest to `toServer` and `toClient`, which write at once or hold while the line is
 * stalled. The work is driven by socket signals, so a Qt event loop has to run.
 */
#include "tests/support/bad_line.h"

#include "core/value.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>

namespace velbor {
namespace {

/// A request's frame starts with its length, two bytes, low byte first, that count themselves.
constexpr qsizetype lengthBytes = 2;

// Text that does not parse gives id 0, so such a request is still tallied, under 0.
int idOf(QByteArrayView json) {
    const auto envelope = Value::parse({json.data(), static_cast<std::size_t>(json.size())});
    return envelope ? (*envelope)["msg_id"].toInt() : 0;
}

// The signals are cut first, because `abort` on an open socket emits `disconnected`, which would
// call `drop` for a pair that is already going. `deleteLater` is needed since this may run inside
// one of the socket's own signals.
void release(QTcpSocket* socket) {
    if (!socket)
        return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

} // namespace

// The signal handlers keep a reference to their pair, so its address must not change. That is why
// `pairs` holds pointers: the vector may grow and move them while the pair stays put.
struct BadLine::Pair {
    QTcpSocket* client = nullptr;
    QTcpSocket* server = nullptr;
    Ends ends;
    // The start of a frame whose end has not come yet; `unrecorded` is the same for the server's
    // side.
    QByteArray unframed;
    QByteArray unrecorded;
    // Whole messages that came during a stall. They are already past the swallow check, so arming
    // a swallow later does not affect them.
    QByteArray heldForServer;
    QByteArray heldForClient;
};

BadLine::BadLine(quint16 serverPort, std::function<void(const QString&)> report)
    : serverPort(serverPort), report(std::move(report)) {
    listener.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&listener, &QTcpServer::newConnection, [this] { accept(); });
}

// The sockets have no parent that would delete them, so they are released here. The listener is
// cut off first, so that no new pair can appear meanwhile.
BadLine::~BadLine() {
    listener.disconnect();
    for (const auto& pair : pairs) {
        release(pair->client);
        release(pair->server);
    }
}

bool BadLine::listen(quint16 port) {
    return listener.listen(QHostAddress::LocalHost, port);
}

void BadLine::accept() {
    while (QTcpSocket* client = listener.nextPendingConnection()) {
        // Takes the socket from the listener, which would otherwise own it; from here on `release`
        // decides when it goes.
        client->setParent(nullptr);
        // Counts refused connections too, so this can exceed the number of pairs made.
        ++accepted;
        if (refusing) {
            say("refused a connection");
            release(client);
            continue;
        }
        auto& pair = *pairs.emplace_back(std::make_unique<Pair>());
        pair.client = client;
        pair.server = new QTcpSocket;
        pair.server->setProxy(QNetworkProxy::NoProxy);
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(client, &QTcpSocket::readyRead, [this, &pair] { fromClient(pair); });
        QObject::connect(client, &QTcpSocket::disconnected, [this, &pair] {
            say("the client closed its connection");
            drop(pair);
        });
        QObject::connect(pair.server, &QTcpSocket::connected, [&pair] {
            // Set here and not at creation, since the option needs a socket that the system has
            // already opened.
            pair.server->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            pair.ends.isServerConnected = true;
        });
        QObject::connect(pair.server, &QTcpSocket::readyRead, [this, &pair] { fromServer(pair); });
        QObject::connect(pair.server, &QTcpSocket::disconnected, [this, &pair] {
            say("the server closed its connection");
            drop(pair);
        });
        // An attempt that fails before connecting emits no `disconnected`, so the pair is dropped
        // here. Later errors are left to the `disconnected` handler.
        QObject::connect(pair.server, &QTcpSocket::errorOccurred, [this, &pair](QAbstractSocket::SocketError) {
            if (!pair.ends.isServerConnected) {
                say("the server does not answer: " + pair.server->errorString());
                drop(pair);
            }
        });
        // Must come before the first `fromClient`: QTcpSocket buffers what is written while it
        // connects, but refuses writes when unconnected.
        pair.server->connectToHost(QHostAddress::LocalHost, serverPort);
        say("a connection from the client, " + QString::number(accepted) + " so far");
        // Bytes may have come with the connection.
        fromClient(pair);
    }
}

// One read may bring part of a frame or several frames. The loop takes off what is whole and
// leaves the rest in `unframed` for the next read.
void BadLine::fromClient(Pair& pair) {
    const QByteArray bytes = pair.client->readAll();
    pair.ends.client.received += bytes.size();
    pair.unframed += bytes;
    while (pair.unframed.size() >= lengthBytes) {
        // The bytes 0x2C 0x01 give 44 + 256 = 300: two length bytes and 298 of JSON. The casts to
        // unsigned keep a byte above 127 from turning negative.
        const auto length =
            static_cast<qsizetype>(static_cast<quint8>(pair.unframed[0]) | static_cast<quint8>(pair.unframed[1]) << 8);
        if (length < lengthBytes) {
            // No frame can be that short: what follows is passed on as it is.
            toServer(pair, std::exchange(pair.unframed, {}));
            return;
        }
        if (pair.unframed.size() < length)
            return;
        const QByteArray frame = pair.unframed.left(length);
        pair.unframed.remove(0, length);
        const int id = idOf(QByteArrayView{frame}.sliced(lengthBytes));
        ++requestsSeen[id];
        if (!takeSwallowed(requestsToSwallow, id, "request"))
            toServer(pair, frame);
    }
}

void BadLine::fromServer(Pair& pair) {
    const QByteArray bytes = pair.server->readAll();
    pair.ends.server.received += bytes.size();
    pair.unrecorded += bytes;
    while (!pair.unrecorded.isEmpty()) {
        if (pair.unrecorded[0] != '(') {
            // What is no record goes on as it is, up to the next that may be one.
            const qsizetype next = pair.unrecorded.indexOf('(');
            toClient(pair, pair.unrecorded.left(next < 0 ? pair.unrecorded.size() : next));
            pair.unrecorded.remove(0, next < 0 ? pair.unrecorded.size() : next);
            continue;
        }
        // In `({"msg_id":7})` the closing pair stands at index 12, so the record is 14 bytes long
        // and `sliced(1, end)` gives the 12 bytes of JSON between the parentheses.
        const qsizetype end = pair.unrecorded.indexOf("})");
        if (end < 0)
            return;
        const QByteArray record = pair.unrecorded.left(end + 2);
        pair.unrecorded.remove(0, end + 2);
        if (!takeSwallowed(repliesToSwallow, idOf(QByteArrayView{record}.sliced(1, end)), "record"))
            toClient(pair, record);
    }
}

void BadLine::toServer(Pair& pair, const QByteArray& bytes) {
    if (stalled)
        return void(pair.heldForServer += bytes);
    // Counted when written, not when held: during a stall `sent` stands still while `received` at
    // the other end grows.
    pair.ends.server.sent += bytes.size();
    pair.server->write(bytes);
}

void BadLine::toClient(Pair& pair, const QByteArray& bytes) {
    if (stalled)
        return void(pair.heldForClient += bytes);
    pair.ends.client.sent += bytes.size();
    pair.client->write(bytes);
}

// An id is in the map only while it has drops left. Armed twice, id 7 stands at 2: the first
// message takes it to 1, the second to 0, which erases the entry, and the third passes.
bool BadLine::takeSwallowed(std::map<int, int>& armed, int id, const char* what) {
    const auto found = armed.find(id);
    if (found == armed.end())
        return false;
    if (--found->second == 0)
        armed.erase(found);
    ++swallowed;
    say(QString{"swallowed a "} + what + " of id " + QString::number(id));
    return true;
}

/// Called from the pair's own sockets: they go once their signal has returned.
void BadLine::drop(Pair& pair) {
    // Looked up by address, so a pair that is no longer listed is left alone.
    const auto found = std::ranges::find(pairs, &pair, &std::unique_ptr<Pair>::get);
    if (found == pairs.end())
        return;
    release(pair.client);
    release(pair.server);
    // Comes last, since it destroys what `pair` refers to.
    pairs.erase(found);
}

void BadLine::cut() {
    say("cut " + QString::number(pairs.size()) + " connection(s)");
    // The list is emptied before the sockets are released, so nothing can find a pair that is half
    // gone.
    for (const auto& pair : std::exchange(pairs, {})) {
        release(pair->client);
        release(pair->server);
    }
}

void BadLine::stall() {
    stalled = true;
    say("stalled");
}

void BadLine::flow() {
    // Cleared first, or `toServer` and `toClient` would put the bytes straight back on hold. The
    // handlers cannot run during the loop, so held bytes go out ahead of new ones.
    stalled = false;
    for (const auto& pair : pairs) {
        toServer(*pair, std::exchange(pair->heldForServer, {}));
        toClient(*pair, std::exchange(pair->heldForClient, {}));
    }
    say("flowing");
}

void BadLine::refuse(bool refuses) {
    refusing = refuses;
    say(refusing ? "refusing connections" : "taking connections");
}

void BadLine::swallowReply(int id) {
    ++repliesToSwallow[id];
    say("will swallow the next record of id " + QString::number(id));
}

void BadLine::swallowRequest(int id) {
    ++requestsToSwallow[id];
    say("will swallow the next request of id " + QString::number(id));
}

std::vector<BadLine::Ends> BadLine::connections() const {
    std::vector<Ends> open;
    for (const auto& pair : pairs)
        if (pair->client->state() == QAbstractSocket::ConnectedState)
            open.push_back(pair->ends);
    return open;
}

bool BadLine::isBusy() const {
    return std::ranges::any_of(pairs, [](const auto& pair) {
        const auto state = pair->server->state();
        return pair->client->bytesToWrite() > 0 || pair->server->bytesToWrite() > 0 ||
               state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState;
    });
}

int BadLine::requestCount(int id) const {
    const auto found = requestsSeen.find(id);
    return found == requestsSeen.end() ? 0 : found->second;
}

QString BadLine::status() const {
    qint64 held = 0;
    for (const auto& pair : pairs)
        held += pair->heldForServer.size() + pair->heldForClient.size();
    QStringList seen;
    for (const auto& [id, count] : requestsSeen)
        seen += QString::number(id) + "×" + QString::number(count);
    // A line that is both refusing and stalled reports "refusing".
    const QString state = refusing ? "refusing" : stalled ? "stalled" : "flowing";
    return QString{"%1 connection(s) open, %2 made; %3; %4 bytes held; %5 swallowed; requests by id: %6"}
        .arg(pairs.size())
        .arg(accepted)
        .arg(state)
        .arg(held)
        .arg(swallowed)
        .arg(seen.join(", "));
}

void BadLine::say(const QString& line) const {
    if (report)
        report(line);
}

} // namespace velbor
