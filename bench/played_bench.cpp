// What a player's device pays: the real program, built for release, played against the sandbox in a virtual X window
// of each size, and measured from outside as the system sees it.

#include "bench/target.h"
#include "core/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <unistd.h>

#include <iostream>
#include <map>
#include <optional>
#include <thread>

namespace velbor::bench {
namespace {

using namespace std::chrono_literals;

/// What a player sees, one after the other on one journey.
enum class Moment { base, fight, result, baseAfterFight, everyScreen, tenFights, chatBurst, thrownOut };

struct Figures {
    /// Of one core, in per cent, over `measuringTime`.
    double cpu = 0;
    /// Resident, in MB.
    double memory = 0;
};

constexpr auto measuringTime = 10s;

/// What the system counts of a process: its processor time in seconds and its resident memory in MB.
std::pair<double, double> costOf(qint64 pid) {
    QFile stat{QString{"/proc/%1/stat"}.arg(pid)};
    QFile status{QString{"/proc/%1/status"}.arg(pid)};
    if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
        throw std::runtime_error{"The program has ended"};
    // The name in brackets may hold blanks; the counts follow it.
    const QStringList fields = QString{stat.readAll()}.section(')', -1).split(' ', Qt::SkipEmptyParts);
    const double ticks = toNumber(fields[11]) + toNumber(fields[12]);
    const double resident = toNumber(QString{status.readAll()}.section("VmRSS:", 1).section("kB", 0, 0)) / 1024;
    return {ticks / static_cast<double>(sysconf(_SC_CLK_TCK)), resident};
}

/// Any port that is free now.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

/// A display number that no X server holds, from those given in VELBOR_BENCH_DISPLAYS if any.
int freeDisplay(int taken) {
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

void sleepFor(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

/// A process that ends with its owner.
struct Running {
    Running() = default;
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000))
                process.kill();
            process.waitForFinished();
        }
    }

    QProcess process;
};

/// The window of one size on a display of its own, with the program in it.
class Player {
public:
    Player(const QString& folder, QSize window, int display) : window(window), display(display) {
        screen.process.start(
            "Xvfb", {":" + str(display), "-screen", "0", QString{"%1x%2x24"}.arg(window.width()).arg(window.height()),
                        "-nolisten", "tcp"});
        if (!screen.process.waitForStarted())
            throw std::runtime_error{"Xvfb did not start"};
        for (int tries = 0; !QFile::exists(QString{"/tmp/.X11-unix/X%1"}.arg(display)); ++tries) {
            if (tries > 100)
                throw std::runtime_error{"Xvfb did not open its display"};
            sleepFor(50ms);
        }
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", ":" + str(display));
        environment.remove("QT_QPA_PLATFORM");
        program.process.setProcessEnvironment(environment);
        program.process.setWorkingDirectory(folder);
        program.process.start(folder + "/velbor", {});
        if (!program.process.waitForStarted())
            throw std::runtime_error{"The program did not start"};
        windowId = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velbor$"}).section('\n', 0, 0);
        if (windowId.isEmpty())
            throw std::runtime_error{"The program showed no window"};
        xdotool({"windowsize", windowId, str(window.width()), str(window.height())});
        sleepFor(2s);
    }

    qint64 pid() const { return program.process.processId(); }

    /// At a point of the stage, which the window letterboxes.
    void tap(QPointF stagePoint, std::chrono::milliseconds then = 1500ms) {
        const double scale = std::min(window.width() / 1250.0, window.height() / 650.0);
        const QPointF offset{(window.width() - 1250 * scale) / 2, (window.height() - 650 * scale) / 2};
        const QPoint at = (offset + stagePoint * scale).toPoint();
        xdotool({"mousemove", "--window", windowId, str(at.x()), str(at.y()), "click", "1"});
        sleepFor(then);
    }

    void type(const QString& text) { xdotool({"type", "--delay", "40", text}); }

    QString xdotool(const QStringList& arguments) const {
        QProcess tool;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", ":" + str(display));
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        if (!tool.waitForFinished(20'000))
            tool.kill();
        return QString{tool.readAllStandardOutput()}.trimmed();
    }

private:
    QSize window;
    int display;
    Running screen;
    Running program;
    QString windowId;
};

/// A copy of the built program that speaks to a sandbox of its own.
class Installation {
public:
    Installation() {
        const QString built = QCoreApplication::applicationDirPath();
        if (!folder.isValid())
            throw std::runtime_error{"No room for a copy of the program"};
        QProcess copy;
        copy.start("cp", {"-rl", built + "/velbor", built + "/velbor-sandbox", built + "/content", folder.path()});
        copy.waitForFinished();
        port = freePort();
        httpPort = freePort();
        rewrite("content/cfg/base.xml",
            [&](QString text) { return text.replace("port=\"4600\"", "port=\"" + str(port) + "\""); });
        rewrite("content/cfg/settings.ini",
            [&](QString text) { return text.replace("127.0.0.1:8090", "127.0.0.1:" + str(httpPort)); });
        sandbox.process.start(path() + "/velbor-sandbox", {"--port", str(port), "--http-port", str(httpPort)});
        if (!sandbox.process.waitForReadyRead(10'000))
            throw std::runtime_error{"The sandbox did not start"};
    }

    QString path() const { return folder.path(); }

private:
    /// The copy is linked to the built file; a file that changes must be a file of its own.
    void rewrite(const QString& file, const std::function<QString(QString)>& change) const {
        QFile original{path() + "/" + file};
        original.open(QIODevice::ReadOnly);
        const QString text = change(QString::fromUtf8(original.readAll()));
        original.close();
        original.remove();
        QFile renewed{path() + "/" + file};
        renewed.open(QIODevice::WriteOnly);
        renewed.write(text.toUtf8());
    }

    QTemporaryDir folder{QDir::tempPath() + "/velbor-played-XXXXXX"};
    quint16 port = 0;
    quint16 httpPort = 0;
    Running sandbox;
};

/// The main screen's icons along its foot, which open the screens, and where each screen has its close button.
constexpr std::array<std::pair<QPointF, QPointF>, 11> screens{
    {{{340, 578}, {1175, 49}}, {{429, 578}, {1216, 31}}, {{518, 578}, {1010, 29}}, {{606, 578}, {1095, 49}},
        {{687, 578}, {976, 31}}, {{767, 578}, {1014, 33}}, {{847, 578}, {1125, 44}}, {{927, 578}, {1155, 34}},
        {{1007, 578}, {1120, 614}}, {{1087, 578}, {1055, 37}}, {{1167, 578}, {1080, 45}}}};
constexpr QPointF loginButton{624, 552}, veteranAccount{624, 420}, chatButton{55, 617}, chatInput{640, 618},
    chatSend{1168, 618}, chatClose{1213, 27}, skipFight{1150, 598}, resultConfirm{624, 588};

/// Signs in as the veteran, and plays every moment in turn.
std::map<Moment, Figures> journey(QSize window) {
    const Installation installed;
    Player player{installed.path(), window, freeDisplay(0)};
    std::map<Moment, Figures> figures;
    const auto measure = [&](Moment moment) {
        const auto [before, resident] = costOf(player.pid());
        sleepFor(measuringTime);
        const auto [after, residentAfter] = costOf(player.pid());
        const double seconds = std::chrono::duration<double>(measuringTime).count();
        figures[moment] = {100 * (after - before) / seconds, std::max(resident, residentAfter)};
    };
    const auto say = [&](const QString& line) {
        player.tap(chatButton, 2s);
        player.tap(chatInput, 500ms);
        player.type(line);
        player.tap(chatSend, 1s);
    };
    const auto fight = [&](std::chrono::milliseconds watch) {
        say("/fight 1406");
        sleepFor(watch);
    };

    player.tap(loginButton, 2s);
    player.tap(veteranAccount, 5s);
    player.tap(loginButton, 10s);
    measure(Moment::base);
    fight(4s);
    measure(Moment::fight);
    player.tap(skipFight, 3s);
    measure(Moment::result);
    player.tap(resultConfirm, 4s);
    measure(Moment::baseAfterFight);
    for (const auto& [icon, close] : screens) {
        player.tap(icon, 3s);
        player.tap(close, 1500ms);
    }
    measure(Moment::everyScreen);
    for (int round = 1; round < 10; ++round) {
        fight(4s);
        player.tap(skipFight, 3s);
        player.tap(resultConfirm, 3s);
    }
    measure(Moment::tenFights);
    say("/chatter 10000");
    sleepFor(20s);
    player.tap(chatClose, 3s);
    measure(Moment::chatBurst);

    // A second sign-in to the same account throws the first one out.
    Player second{installed.path(), {1250, 650}, freeDisplay(0)};
    second.tap(loginButton, 2s);
    second.tap(veteranAccount, 5s);
    second.tap(loginButton, 8s);
    measure(Moment::thrownOut);
    return figures;
}

const QSize small{1250, 650}, large{2400, 1080};

std::optional<std::string> whatIsMissing() {
    for (const char* tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return std::string{tool} + " is missing: install scripts/packages-desktop.txt";
    return std::nullopt;
}

/// Each journey once for each run of a row, so that the rows of one run come from the same journey.
Figures figureOf(QSize window, Moment moment, int run) {
    static std::map<std::pair<int, int>, std::map<Moment, Figures>> journeys;
    const auto key = std::pair{window.width(), run};
    if (!journeys.contains(key)) {
        journeys[key] = journey(window);
        std::cerr << "Played at " << window.width() << " by " << window.height() << ", journey " << run + 1 << ":";
        for (const auto& [each, figures] : journeys[key])
            std::cerr << QString{" %1 %2 % %3 MB;"}
                             .arg(int(each))
                             .arg(figures.cpu, 0, 'f', 1)
                             .arg(figures.memory, 0, 'f', 0)
                             .toStdString();
        std::cerr << '\n';
    }
    return journeys[key][moment];
}

Measurement played(QSize window, Moment moment, bool memory) {
    const auto runs = std::make_shared<int>(0);
    return [=](benchmark::State& state) {
        if (const auto missing = whatIsMissing())
            return skip(state, *missing);
        const Figures figures = figureOf(window, moment, (*runs)++);
        for ([[maybe_unused]] auto iteration : state)
            setFigure(state, memory ? figures.memory : figures.cpu);
    };
}

struct Line {
    const char* what;
    Moment moment;
    double cpuSmall, cpuLarge;
};

/// The processor's lines are those of a screen on which nothing moves, and of a base that shows its crowd no slower
/// than the window needs: at 2400 by 1080, half of the 28 to 29 % that it once cost. The memory line is one for every
/// moment.
constexpr Line lines[] = {
    {"the base, players wandering", Moment::base, 10, 15},
    {"a fight", Moment::fight, 40, 60},
    {"its result window, unchanged", Moment::result, 1, 1},
    {"the base after the fight", Moment::baseAfterFight, 10, 30},
    {"the base after every screen", Moment::everyScreen, 10, 30},
    {"the base after ten fights", Moment::tenFights, 10, 30},
    {"the base after 10,000 chat lines", Moment::chatBurst, 10, 30},
    {"the thrown-out box over the stage", Moment::thrownOut, 1, 1},
};

constexpr double mostMemory = 150;

std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (const QSize window : {small, large})
        for (const Line& line : lines) {
            const std::string size = window == small ? "" : " at 2400 by 1080";
            rows.emplace_back(Target{.what = std::string{"Played: "} + line.what + size + ", CPU",
                .measured = played(window, line.moment, false),
                .atMost = window == small ? line.cpuSmall : line.cpuLarge,
                .unit = "%",
                .runs = 2,
                .onceEachRun = true});
            rows.emplace_back(Target{.what = std::string{"Played: "} + line.what + size + ", memory",
                .measured = played(window, line.moment, true),
                .atMost = mostMemory,
                .unit = "MB",
                .runs = 2,
                .onceEachRun = true});
        }
    return rows;
}

const std::vector<Row> rows = allRows();

} // namespace
} // namespace velbor::bench
