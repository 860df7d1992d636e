#pragma once

#include "bench/played/running.h"

#include <QDir>
#include <QLocalSocket>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace velbor::bench::played {

using namespace std::chrono_literals;

/// How long a control may take to come within reach, and a screen to stand, before the journey gives up. A machine
/// shared with builds, at a load average of twice its cores, takes several times as long as an idle one; the bounds
/// are met by such a machine and only ever spent when what is awaited does not come.
constexpr auto reachWithin = 60s;
constexpr auto standWithin = 60s;

/// A display number that no X server holds, from those given in VELBOR_BENCH_DISPLAYS if any.
int freeDisplay(int taken);

/// The window of one size on a display of its own, with the program in it. What stands on top and where a node is
/// come from the program's own probe; taps are the window system's.
class Player {
public:
    Player(const QString& folder, QSize window, int display);

    qint64 pid() const { return program.process.processId(); }

    /// The program's one-line answer.
    QString ask(const QString& question);

    /// The screens that show, the uppermost first.
    QStringList top() { return ask("top").split(' ', Qt::SkipEmptyParts).mid(1); }
    bool shows(const QString& path) { return ask("shows " + path) == "yes"; }
    bool reaches(const QString& path) { return ask("where " + path).startsWith("at "); }

    /// Where a finger reaches the node, as a player sees it, once it is there to tap; fails saying what stood in the
    /// way when the time was up.
    void tap(const QString& path, std::chrono::milliseconds then = 1500ms);
    /// Taps the node if a finger reaches it now, and tells whether it did; it does not wait for it.
    bool tapIfInReach(const QString& path);
    void type(const QString& text) { xdotool({"type", "--delay", "40", text}); }

    /// Whether the condition came to hold within the time.
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience);

    /// The whole window as the X server shows it, as a PNG file; whether it was written.
    bool shoot(const QString& file) const;

    QString xdotool(const QStringList& arguments) const;

private:
    /// A click where the probe's answer "at X Y" says.
    void clickAt(const QString& answer) const;

    int display;
    QTemporaryDir probeFolder{QDir::tempPath() + "/velbor-probe-XXXXXX"};
    QString probePath;
    Running screen;
    Running program;
    QString windowId;
    QLocalSocket probe;
};

} // namespace velbor::bench::played
