/*
 * Carries messages between TCP clients and the world. Each envelope read is announced through
 * received, then held if its id is muted, or else served by a fixed answer, by the server itself
 * or by the world. The world's messages come back through world.outgoing to deliver, which writes
 * them to the player's connection or stores them in the session's backlog. Sessions are keyed by
 * player and stay when their connection closes. Records go out through write, which also keeps the
 * counters that tests compare.
 */
#include "sandbox/server/game_server.h"

#include "core/trace.h"
#include "net/message_ids.h"
#include "sandbox/game/login.h"
#include "sandbox/server/framing.h"
#include "sandbox/server/ticket.h"

#include <QTcpSocket>
#include <QUuid>

namespace velbor::sandbox {
namespace {

constexpr qsizetype longestBacklog = 1 << 20;

// Accepts null, which is what a QPointer gives once its socket is deleted.
bool isOpen(const QTcpSocket* socket) {
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

} // namespace

GameServer::GameServer(World& world, QString salt) : world(world), salt(std::move(salt)) {
    QObject::connect(&listener, &QTcpServer::newConnection, &receiver, [this] { accept(); });
    world.outgoing.add(*this, [this](Player* player, const Message& message) { deliver(*player, message); });
}

bool GameServer::listen(quint16 port) {
    if (!listener.listen(QHostAddress::LocalHost, port))
        return false;
    boundPort = listener.serverPort();
    return true;
}

void GameServer::accept() {
    // One newConnection signal can stand for several waiting sockets, so they are taken until none
    // is left.
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
        ++events;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(socket, &QTcpSocket::readyRead, &receiver, [this, socket] { read(*socket); });
        // Queued: a failing write must not change the world under a running handler.
        QObject::connect(
            socket, &QTcpSocket::disconnected, &receiver, [this, socket] { closed(*socket); }, Qt::QueuedConnection);
    }
}

void GameServer::read(QTcpSocket& socket) {
    // unread is what was available before the frame, so the difference is the frame's size with
    // its head: if 30 bytes wait and 18 remain, 12 are counted. An incomplete tail is not counted
    // and waits for the next readyRead.
    for (qint64 unread = socket.bytesAvailable(); const auto envelope = takeFrame(socket);) {
        ++events;
        traffic[&socket].received += unread - socket.bytesAvailable();
        unread = socket.bytesAvailable();
        if (!envelope->has("msg_id")) {
            trace("sandbox: a frame holds no envelope");
            continue;
        }
        const int id = (*envelope)["msg_id"].toInt();
        received.dispatch({id, (*envelope)["content"]});
        if (muted.contains(id))
            muted[id].push_back({&socket, *envelope});
        else
            serve({&socket, *envelope});
    }
}

void GameServer::serve(const Arrival& arrival) {
    const int id = arrival.envelope["msg_id"].toInt();
    const Value content = arrival.envelope["content"];
    const auto reply = [&](const Value& answer) { write(arrival.connection, recordOf(id, answer)); };
    // Done before an answer is chosen, so even a heartbeat moves the session to a new connection,
    // and the backlog goes out ahead of the reply.
    Player* player = resumeSession(arrival);

    // Fixed answers come first and so replace even the replies to heartbeats and logins.
    if (fixedAnswers.contains(id))
        reply(fixedAnswers[id]);
    else if (id == GNetCfg::MSG_NET_HEART_BEAT)
        reply(Value::object());
    else if (id == CProtocol::C2S_DEBUG_OFFLINE || id == CProtocol::C2S_RE_CONNECT)
        reply(player ? 1 : 0);
    else if (id == GUserCfg::MSG_NET_USER_LOGIN)
        checkLogin(arrival.connection, content);
    else if (id == GUserCfg::MSG_NET_USER_REGISTER)
        reply(registeredNames.insert(content["username"].toString()).second ? "1" : "0");
    else if (player)
        world.handle(*player, id, content);
    else
        // A session that this server does not know, such as one from before it started: the client must log in.
        write(arrival.connection, recordOf(CProtocol::MSG_NET_KICKED, Value::object()));
}

void GameServer::closed(QTcpSocket& socket) {
    // The session itself stays, with its token, for a later connection to resume. One that has
    // already moved to a newer connection no longer matches, so the late signal of the old socket
    // doesn't set its player offline.
    for (auto& [player, session] : sessions)
        if (session.connection == &socket)
            setOnline(*player, false);
    traffic.remove(&socket);
    socket.deleteLater();
}

Player* GameServer::resumeSession(const Arrival& arrival) {
    const QString token = arrival.envelope["cookie"]["session"].toString();
    for (auto& [player, session] : sessions) {
        if (session.token != token)
            continue;
        // A request that release serves late may come from a connection closed since. Moving the
        // session there would empty the backlog into a write that fails.
        if (session.connection != arrival.connection && isOpen(arrival.connection)) {
            session.connection = arrival.connection;
            write(session.connection, std::exchange(session.backlog, {}));
            setOnline(*player, true);
        }
        return player;
    }
    return nullptr;
}

void GameServer::checkLogin(const Connection& connection, const Value& content) {
    // The key is worked out again from the ticket's own fields, so a changed uid, sid or time no
    // longer fits it. An unknown uid and a wrong key get different replies.
    const Ticket ticket{content["uid"].toString(), content["sid"].toString(), content["t"].toString()};
    const auto account = ticket.account();
    if (!account)
        write(connection, recordOf(GUserCfg::MSG_NET_USER_LOGIN, -1));
    else if (content["key"].toString() != ticket.loginKey(salt))
        write(connection, recordOf(GUserCfg::MSG_NET_USER_LOGIN, Value::object({{"flag", 100}})));
    else
        startSession(connection, world.player(*account));
}

void GameServer::startSession(const Connection& connection, Player& player) {
    // A connection carries one player's session at a time. If A is logged in and B logs in over
    // the same connection, A's session is erased and A goes offline; A's old cookie then resumes
    // nothing.
    const auto former = std::ranges::find_if(
        sessions, [&](const auto& entry) { return entry.first != &player && entry.second.connection == connection; });
    if (former != sessions.end()) {
        // Taken before the erase, which makes the iterator invalid. The map holds only a pointer,
        // so the player outlives the entry.
        Player& leaver = *former->first;
        sessions.erase(former);
        leaver.enter(Player::Phase::away);
        setOnline(leaver, false);
    }
    Session& session = sessions[&player];
    // Logging in again on the same connection keeps the token. From another one, the old
    // connection is told first, then a new token replaces the old, which stops working. For a
    // brand-new session the connection is null and the kick goes nowhere.
    if (session.token.isEmpty() || session.connection != connection) {
        write(session.connection, recordOf(CProtocol::MSG_NET_KICKED, Value::object()));
        session = {QUuid::createUuid().toString(QUuid::Id128), connection, {}};
    }
    // The session has to stand by now, because deliver drops messages for a player who has none.
    logIn(player);
}

void GameServer::deliver(Player& player, const Message& message) {
    const auto found = sessions.find(&player);
    if (found == sessions.end())
        return;
    Session& session = found->second;
    // Only the login reply carries the cookie; its token is what resumeSession looks for in later
    // requests.
    const bool setsCookie = message.id == GUserCfg::MSG_NET_USER_LOGIN;
    const QByteArray record =
        recordOf(message.id, message.content, setsCookie ? Value::object({{"session", session.token}}) : Value{});
    // The size is checked before the record is added, so a backlog can pass the limit by one
    // record. After that, further records are dropped until the session is resumed.
    if (!write(session.connection, record) && session.backlog.size() < longestBacklog)
        session.backlog += record;
}

bool GameServer::write(const Connection& connection, const QByteArray& bytes) {
    if (!isOpen(connection))
        return false;
    ++events;
    traffic[connection].sent += bytes.size();
    connection->write(bytes);
    connection->flush();
    return true;
}

void GameServer::release(int messageId) {
    // extract takes the entry out before anything is served, so the id is no longer muted and the
    // list can't grow while it is walked. An id that was not muted gives an empty handle, and
    // nothing happens.
    if (const auto held = muted.extract(messageId))
        for (const Arrival& arrival : held.mapped())
            serve(arrival);
}

void GameServer::writeToAll(const QByteArray& bytes) {
    for (QTcpSocket* socket : connections())
        write(socket, bytes);
}

void GameServer::cutConnections() {
    // abort drops unsent bytes and closes at once. The sessions stay, so clients can come back
    // with their cookies.
    for (QTcpSocket* socket : connections())
        socket->abort();
}

bool GameServer::isInStepWith(qint64 clientSent, qint64 clientReceived) const {
    return std::ranges::any_of(connections(), [&](QTcpSocket* socket) {
        // value gives zeros for a socket without traffic and, unlike the index operator, adds no
        // entry.
        const Traffic counted = traffic.value(socket);
        return counted.received == clientSent && counted.sent == clientReceived;
    });
}

bool GameServer::hasUnsentBytes() const {
    return std::ranges::any_of(connections(), [](const QTcpSocket* socket) { return socket->bytesToWrite() > 0; });
}

QList<QTcpSocket*> GameServer::connections() const {
    // The listener is the parent of the sockets it accepts. Closed ones remain its children until
    // they are deleted, hence the filter.
    auto sockets = listener.findChildren<QTcpSocket*>();
    sockets.removeIf(std::not_fn(isOpen));
    return sockets;
}

} // namespace velbor::sandbox
