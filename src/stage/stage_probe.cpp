/*
 * Answers questions about the stage over a local socket, one line for each line heard. `welcome`
 * takes in connections up to a limit, `hear` cuts the bytes that arrive into lines, and `answer`
 * picks the reply by the first word. The handlers hang on the server or on the connection itself,
 * so they end with these.
 */
#include "stage/stage_probe.h"

#include "core/trace.h"
#include "stage/node_path.h"
#include "stage/stage.h"
#include "stage/stage_view.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cmath>
#include <ranges>

namespace velbor {

// The view is kept by reference and must outlive the probe. A refused or failed name is only
// traced, and leaves a probe for which `isListening` is false.
StageProbe::StageProbe(const QString& socketName, const StageView& view)
    : view(view), server(std::make_unique<QLocalServer>()) {
    // Made in a folder of its own and given to this user alone before it takes its name.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(1);
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] { welcome(); });
    // Qt would put the socket in place of whatever the name holds, and that may be another program's file.
    if (!QDir::isAbsolutePath(socketName) || QFileInfo{socketName}.exists() || QFileInfo{socketName}.isSymLink())
        trace("The stage probe wants a new file's absolute path for its socket, not " + socketName);
    else if (!server->listen(socketName))
        trace("The stage probe cannot listen on " + socketName + ": " + server->errorString());
}

StageProbe::~StageProbe() = default;

bool StageProbe::isListening() const {
    return server->isListening();
}

QString StageProbe::socketPath() const {
    return server->fullServerName();
}

void StageProbe::welcome() {
    while (QLocalSocket* connection = server->nextPendingConnection()) {
        // Connected before the limit is checked, so that a refused connection, whose `abort`
        // disconnects it, is deleted too. The deletion waits for the event loop, so `hear` may
        // still return through a socket that it has just aborted.
        QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        if (connections == mostConnections) {
            connection->abort();
            continue;
        }
        ++connections;
        // A place comes free when the socket object is destroyed, a little after the disconnect.
        QObject::connect(connection, &QObject::destroyed, server.get(), [this] { --connections; });
        QObject::connect(connection, &QLocalSocket::readyRead, connection, [this, connection] { hear(*connection); });
    }
}

void StageProbe::hear(QLocalSocket& connection) const {
    while (connection.canReadLine()) {
        // The extra byte is for the line's end: 1024 bytes and a newline pass, while a longer line
        // comes back cut, without its newline.
        const QByteArray line = connection.readLine(longestQuestion + 1);
        if (!line.endsWith('\n'))
            return connection.abort();
        connection.write(answer(QString::fromUtf8(line).trimmed()).toUtf8() + '\n');
        // What the socket takes goes at once; what stays is what the asker has not read.
        if (connection.bytesToWrite() > mostUnread && (connection.flush(), connection.bytesToWrite() > mostUnread))
            return connection.abort();
    }
    // What is left has no newline yet. Up to 1024 bytes may still become a question, so they wait
    // for the next `readyRead`.
    if (connection.bytesAvailable() > longestQuestion)
        connection.abort();
}

QString StageProbe::answer(const QString& question) const {
    const QString verb = question.section(u' ', 0, 0);
    // All that follows the first space, so a path with spaces in it stays whole.
    const QString path = question.section(u' ', 1).trimmed();
    if (verb == "top" && path.isEmpty())
        return QStringList{"top", screensOnTop().join(u' ')}.join(u' ').trimmed();
    if (verb == "where" && !path.isEmpty())
        return whereIs(path);
    if (verb == "shows" && !path.isEmpty()) {
        const Node* node = findByPath(Stage::get().root(), path);
        return node && showsOnStage(*node) ? "yes" : "no";
    }
    return "unknown: ask top, where PATH or shows PATH";
}

QStringList StageProbe::screensOnTop() {
    QStringList names;
    for (Node* layer : Stage::get().screenLayers())
        for (Node* screen : layer->childNodes() | std::views::reverse) {
            // A layer that lets every tap through, as one for passing effects, is no screen.
            if (!showsOnStage(*screen) || screen->tapping() == Taps::none)
                continue;
            names << screen->nodeName();
            // Ends both loops. A covering screen at opacity 0.5 is listed too, but the search goes
            // on beneath it.
            if (screen->coversStage() && screen->shownOpacity() == 1)
                return names;
        }
    return names;
}

QString StageProbe::whereIs(const QString& path) const {
    Node* node = findByPath(Stage::get().root(), path);
    if (!node)
        return "absent";
    if (!node->isVisible())
        return "hidden";
    const auto point = reachOf(*node);
    // Names what a tap at the middle of the node's area would hit in its place.
    if (!point)
        return "unreached " + pathOfHitAt(node->areaOnStage().center());
    const QPointF inViewport = view.toWindow(*point);
    // Rounded to a whole viewport pixel first, then scaled to device pixels: at a ratio of 1.5,
    // with the viewport in the window's corner, 695 1001 becomes 1043 1502.
    const QPointF inWindow = view.viewport()->mapTo(&view, inViewport.toPoint()) * view.devicePixelRatioF();
    return QString{"at %1 %2"}.arg(std::lround(inWindow.x())).arg(std::lround(inWindow.y()));
}

} // namespace velbor
