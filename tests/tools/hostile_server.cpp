// A game server that answers badly, for playing the client by hand against it:
//
//     velbor-hostile-server MODE PORT
//
// silent       takes connections and never says a word, heartbeats included
// restless     answers heartbeats and logins, says yes to every question, and drops each connection after a second
// refusals     refuses every login, and sends an unasked refusal every second on every connection
// long-name    lets the player in as a role whose name is a megabyte long
// own-notices  lets the player in and sends the client's own notice 300, then 301 and 303 every five seconds
//
// It is never linked into the client.

#include "core/text.h"
#include "net/message_ids.h"
#include "sandbox/server/framing.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace velbor {
namespace {

using sandbox::recordOf;

Value roleRecord(const QString& name) {
    return Value::object({{"flag", 1}, {"uid", 1003}, {"name", name}, {"shape", 1}, {"level", 20}, {"YY", 5000},
        {"LJ", 0}, {"TB", 1000}, {"att", Value::object({{"JX", 1}, {"Exp", 0}, {"ExpMax", 100}, {"TL", 50}})}});
}

class HostileServer {
public:
    HostileServer(QString mode) : mode(std::move(mode)) {
        QObject::connect(&listener, &QTcpServer::newConnection, [this] { accept(); });
    }

    bool listen(quint16 port) { return listener.listen(QHostAddress::LocalHost, port); }

private:
    void accept() {
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            std::printf("connection %d\n", ++connections);
            std::fflush(stdout);
            QPointer<QTcpSocket> peer = socket;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, peer] { read(*peer); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            if (mode == "restless")
                QTimer::singleShot(1000, socket, [peer] { peer->abort(); });
            if (mode == "refusals")
                every(*socket, 1000, [peer] {
                    peer->write(recordOf(GUserCfg::MSG_NET_USER_LOGIN, Value::object({{"flag", 100}})));
                });
        }
    }

    static void every(QTcpSocket& socket, int milliseconds, std::function<void()> action) {
        auto* timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, timer, std::move(action));
        timer->start(milliseconds);
    }

    void read(QTcpSocket& socket) {
        while (const auto envelope = sandbox::takeFrame(socket))
            answer(socket, (*envelope)["msg_id"].toInt());
    }

    void answer(QTcpSocket& socket, int id) {
        if (mode == "silent")
            return;
        if (id == GNetCfg::MSG_NET_HEART_BEAT)
            return void(socket.write(recordOf(id, Value::object())));
        if (id == CProtocol::C2S_DEBUG_OFFLINE || id == CProtocol::C2S_RE_CONNECT)
            return void(socket.write(recordOf(id, 1)));
        if (id != GUserCfg::MSG_NET_USER_LOGIN) {
            std::printf("request %d, unanswered\n", id);
            return void(std::fflush(stdout));
        }
        std::printf("login\n");
        std::fflush(stdout);
        if (mode == "refusals")
            return void(socket.write(recordOf(id, Value::object({{"flag", 100}}))));
        const QString name = mode == "long-name" ? QString(1024 * 1024, u'长') : QString("赵铁军");
        socket.write(recordOf(id, roleRecord(name), Value::object({{"session", "hostile"}})));
        if (mode == "own-notices") {
            QPointer<QTcpSocket> peer = &socket;
            socket.write(recordOf(GNetCfg::MSG_NET_CONNECTED, nullptr));
            every(socket, 5000, [peer] {
                for (const int local : {GNetCfg::MSG_NET_CLOSED, GNetCfg::MSG_NET_SECURITY_ERROR})
                    peer->write(recordOf(local, nullptr));
            });
        }
    }

    QString mode;
    QTcpServer listener;
    int connections = 0;
};

} // namespace
} // namespace velbor

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velbor-hostile-server silent|restless|refusals|long-name|own-notices PORT\n");
        return 2;
    }
    velbor::HostileServer server{QString::fromUtf8(argv[1])};
    if (!server.listen(static_cast<quint16>(QString::fromUtf8(argv[2]).toUInt())))
        return 1;
    return app.exec();
}
