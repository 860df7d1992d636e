/*
 * Starts a virtual X display of the wanted size and the program inside it, then drives and watches
 * the program from outside. Questions go over a local socket to the program's own probe and come
 * back as one line each, while clicks and window sizes go through xdotool on that display. A tap
 * joins the two: the probe says where a node is, and xdotool clicks there. The constructor needs
 * its order, as the program needs the display's socket and xdotool needs the program's window.
 */
#include "bench/played/window.h"

#include "core/text.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace velbor::bench::played {
namespace {

int secondsOf(std::chrono::milliseconds time) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time).count());
}

} // namespace

int freeDisplay(int taken) {
    // Numbers from the variable come first, then those from 140 on fill the list up to 64: with
    // two given, 140 to 201 follow.
    QList<int> wanted;
    for (const QString& number : qEnvironmentVariable("VELBOR_BENCH_DISPLAYS").split(',', Qt::SkipEmptyParts))
        wanted << number.toInt();
    for (int number = 140; wanted.size() < 64; ++number)
        wanted << number;
    for (int number : wanted)
        if (number != taken && !QFile::exists(QString{"/tmp/.X%1-lock"}.arg(number)))
            return number;
    throw std::runtime_error{"No display number is free"};
}

Player::Player(const QString& folder, QSize window, int display)
    : display(display), probePath(probeFolder.filePath("probe")) {
    screen.process.start("Xvfb", {":" + str(display), "-screen", "0",
                                     QString{"%1x%2x24"}.arg(window.width()).arg(window.height()), "-nolisten", "tcp"});
    if (!screen.process.waitForStarted())
        throw std::runtime_error{"Xvfb did not start"};
    // A started process is not yet a display: clients can connect only once its socket exists, so
    // that is looked for every 50 ms, for about five seconds.
    for (int tries = 0; !QFile::exists(QString{"/tmp/.X11-unix/X%1"}.arg(display)); ++tries) {
        if (tries > 100)
            throw std::runtime_error{"Xvfb did not open its display"};
        sleepFor(50ms);
    }
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + str(display));
    environment.insert("VELBOR_PROBE", probePath);
    // An inherited choice such as offscreen would keep the window off the display, where xdotool
    // could not find it.
    environment.remove("QT_QPA_PLATFORM");
    program.process.setProcessEnvironment(environment);
    program.process.setWorkingDirectory(folder);
    program.process.start(folder + "/velbor", {});
    if (!program.process.waitForStarted())
        throw std::runtime_error{"The program did not start"};
    // The search waits for the window to show, but xdotool() ends it after 20 seconds, and the
    // empty output then means that there is none. Of several matches the first is taken.
    windowId = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velbor$"}).section('\n', 0, 0);
    if (windowId.isEmpty())
        throw std::runtime_error{"The program showed no window"};
    xdotool({"windowsize", windowId, str(window.width()), str(window.height())});
    // A tap goes where the program says its node is in the window, so the window must have its size first.
    const QString size = QString{"%1x%2"}.arg(window.width()).arg(window.height());
    if (!waitUntil([&] { return xdotool({"getwindowgeometry", windowId}).contains(size); }, standWithin))
        throw std::runtime_error{
            ("The window did not take its size " + size + ": " + xdotool({"getwindowgeometry", windowId}).simplified())
                .toStdString()};
    sleepFor(2s);
}

QString Player::ask(const QString& question) {
    if (probe.state() != QLocalSocket::ConnectedState) {
        probe.connectToServer(probePath);
        if (!probe.waitForConnected(10'000))
            throw std::runtime_error{"The program's probe does not answer: " + probe.errorString().toStdString()};
    }
    // The answer is read before this returns, so one question at a time is under way and the
    // answers need nothing to match them by.
    probe.write(question.toUtf8() + '\n');
    probe.waitForBytesWritten(10'000);
    while (!probe.canReadLine())
        if (!probe.waitForReadyRead(30'000))
            throw std::runtime_error{"The program's probe did not answer " + question.toStdString()};
    return QString::fromUtf8(probe.readLine()).trimmed();
}

void Player::tap(const QString& path, std::chrono::milliseconds then) {
    QString answer;
    // The answer that ends the wait is kept for the click, and the last refusal for the error
    // text.
    if (!waitUntil([&] { return (answer = ask("where " + path)).startsWith("at "); }, reachWithin))
        throw std::runtime_error{(path + " cannot be tapped after " + str(secondsOf(reachWithin)) + " s: " + answer +
                                  "; on top: " + top().join(' '))
                                     .toStdString()};
    clickAt(answer);
    sleepFor(then);
}

bool Player::tapIfInReach(const QString& path) {
    const QString answer = ask("where " + path);
    if (!answer.startsWith("at "))
        return false;
    clickAt(answer);
    return true;
}

bool Player::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    // The condition is tested before the clock starts, so it gets a first try whatever the
    // patience. The time is looked at only between tries, so a slow condition can overrun it.
    for (QElapsedTimer waited; !condition(); sleepFor(250ms))
        if (!waited.isValid())
            waited.start();
        else if (waited.elapsed() > patience.count())
            return false;
    return true;
}

bool Player::shoot(const QString& file) const {
    QDir{}.mkpath(QFileInfo{file}.path());
    // A shot left by an earlier run would otherwise pass the size check below.
    QFile::remove(file);
    QProcess tool;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + str(display));
    tool.setProcessEnvironment(environment);
    tool.start("import", {"-window", "root", file});
    return tool.waitForFinished(30'000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0 &&
           QFileInfo{file}.size() > 0;
}

QString Player::xdotool(const QStringList& arguments) const {
    QProcess tool;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + str(display));
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    // A tool that hangs is killed and what it had printed is returned; one that cannot start gives
    // an empty string.
    if (!tool.waitForFinished(20'000))
        tool.kill();
    return QString{tool.readAllStandardOutput()}.trimmed();
}

void Player::clickAt(const QString& answer) const {
    // "at 412 96" gives 412 and 96, counted from the window's corner and not the display's.
    xdotool({"mousemove", "--window", windowId, answer.section(' ', 1, 1), answer.section(' ', 2, 2), "click", "1"});
}

} // namespace velbor::bench::played
