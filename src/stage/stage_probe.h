#pragma once

#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace velbor {

class StageView;

/// Tells a program that drives the window from outside, as a benchmark does through the window system's own input,
/// what it would otherwise have to guess from pixels: which screens stand on top, and where a finger reaches a node.
/// It listens on a local socket that only this user may open, and answers each line with one line:
///
///     top                      top box main map          the screens that show, the uppermost first
///     where main/icon          at 1043 1502              a window pixel at which a tap reaches it
///                              absent | hidden | unreached content/game/chat/bg
///     shows main/icon          yes | no
///
/// Paths are those of `findByPath`. It only reads the stage: it taps nothing and changes nothing. It never reads a
/// text out; a quoted step only asks whether a label shows that text, never what a text input holds. Between
/// questions it costs nothing, for it keeps no timer and the clock never hears of it.
class StageProbe {
public:
    /// Longer questions end their connection.
    static constexpr qsizetype longestQuestion = 1024;
    /// Connections beyond these are closed as they come.
    static constexpr int mostConnections = 4;
    /// Answers held for one that asks and does not read, beyond what the system's socket holds; past them its
    /// connection ends, so that it cannot make the program keep ever more.
    static constexpr qint64 mostUnread = 64 * 1024;

    /// The socket's file is named by an absolute path at which nothing lies yet; it goes when the probe ends.
    StageProbe(const QString& socketPath, const StageView& view);
    ~StageProbe();
    StageProbe(const StageProbe&) = delete;
    StageProbe& operator=(const StageProbe&) = delete;

    bool isListening() const;
    /// The file of its socket, for those who connect.
    QString socketPath() const;
    QString answer(const QString& question) const;
    /// The names of the screens that show, the uppermost first, down to one that covers the stage. A screen is a
    /// child of a layer that `Stage::holdScreensIn`, the pop-ups first, which takes taps.
    static QStringList screensOnTop();

private:
    void welcome();
    void hear(QLocalSocket& connection) const;
    QString whereIs(const QString& path) const;

    const StageView& view;
    std::unique_ptr<QLocalServer> server;
    int connections = 0;
};

} // namespace velbor
