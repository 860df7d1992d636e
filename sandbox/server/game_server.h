#pragma once

#include "sandbox/game/world.h"

#include <QPointer>
#include <QTcpServer>

#include <set>

namespace velbor::sandbox {

/// The TCP side: connections, heartbeats and logins. A login starts a session, which the cookie names; it outlives
/// its connection, and what is sent in between waits for the next one.
class GameServer : public Owner {
public:
    GameServer(World& world, QString salt);

    /// Listens on loopback; port 0 takes any free one.
    bool listen(quint16 port);
    quint16 port() const { return boundPort; }

    /// Every request as it arrives, heartbeats too.
    Signal<Message> received;

    // Ways for a test to make the server misbehave.

    /// Leaves the requests of an id unanswered, until `release` handles them late.
    void mute(int messageId) { muted.try_emplace(messageId); }
    void release(int messageId);
    /// Answers every request of an id with this content, and does nothing else about it.
    void answerWith(int messageId, const Value& content) { fixedAnswers[messageId] = content; }
    void answerAsUsual(int messageId) { fixedAnswers.erase(messageId); }
    /// Writes to every connection, logged in or not.
    void writeToAll(const QByteArray& bytes);
    void cutConnections();
    /// Refuses new connections until `listen(port())`.
    void stopListening() { listener.close(); }

    int openConnections() const { return static_cast<int>(connections().size()); }
    /// Whether a client that counts these bytes on its present connection has nothing in flight either way.
    bool isInStepWith(qint64 clientSent, qint64 clientReceived) const;
    /// Grows with every connection made, frame read and record written.
    int activity() const { return events; }
    bool hasUnsentBytes() const;

private:
    using Connection = QPointer<QTcpSocket>;
    struct Session {
        QString token;
        Connection connection;
        QByteArray backlog;
    };
    struct Traffic {
        qint64 received = 0;
        qint64 sent = 0;
    };
    struct Arrival {
        Connection connection;
        Value envelope;
    };

    void accept();
    void read(QTcpSocket& socket);
    void serve(const Arrival& arrival);
    void closed(QTcpSocket& socket);
    Player* resumeSession(const Arrival& arrival);
    void checkLogin(const Connection& connection, const Value& content);
    void startSession(const Connection& connection, Player& player);
    void deliver(Player& player, const Message& message);
    bool write(const Connection& connection, const QByteArray& bytes);
    QList<QTcpSocket*> connections() const;

    World& world;
    QString salt;
    std::map<Player*, Session> sessions;
    std::set<QString> registeredNames;
    std::map<int, std::vector<Arrival>> muted;
    std::map<int, Value> fixedAnswers;
    QHash<QTcpSocket*, Traffic> traffic;
    int events = 0;
    quint16 boundPort = 0;
    /// The parent of every connection's socket.
    QTcpServer listener;
    /// Goes first, so that the sockets' last signals reach nobody.
    QObject receiver;
};

} // namespace velbor::sandbox
