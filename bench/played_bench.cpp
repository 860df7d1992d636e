// What a player's device pays: the real program, built for release, played against the sandbox in a virtual X window
// of each size, and measured from outside as the system sees it.

#include "bench/target.h"
#include "core/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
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
enum class Moment {
    base,
    fight,
    result,
    baseAfterFight,
    everyScreen,
    tenFights,
    chatBurst,
    thrownOut,
    signedInOnce,
    signedInAgain
};

/// Each moment's name in the table, and of its shot.
constexpr std::array<std::pair<const char*, const char*>, 10> momentNames{{
    {"the base, players wandering", "base"},
    {"a fight", "fight"},
    {"its result window, unchanged", "result"},
    {"the base after the fight", "base-after-fight"},
    {"the base after every screen", "every-screen"},
    {"the base after ten fights", "ten-fights"},
    {"the base after 10,000 chat lines", "chat-burst"},
    {"the thrown-out box over the stage", "thrown-out"},
    {"signed in once more", "signed-in-once"},
    {"signed in again", "signed-in-again"},
}};

std::string whatIs(Moment moment) {
    return momentNames[static_cast<std::size_t>(moment)].first;
}

struct Figures {
    /// Of one core, in per cent, over `measuringTime`.
    double cpu = 0;
    /// Resident, in MB.
    double memory = 0;
};

/// A journey that did not come to a moment, and why.
struct NotReached : std::runtime_error {
    NotReached(Moment moment, const QString& why)
        : std::runtime_error{whatIs(moment) + " was not reached: " + why.toStdString()}, moment(moment) {}

    Moment moment;
};

constexpr auto measuringTime = 10s;

/// How long a control may take to come within reach, and a screen to stand, before the journey gives up. A machine
/// shared with builds, at a load average of twice its cores, takes several times as long as an idle one; the bounds
/// are met by such a machine and only ever spent when what is awaited does not come.
constexpr auto reachWithin = 60s;
constexpr auto standWithin = 60s;
/// From the login screen's button to the walking base: the login, the tables, the pictures and the map.
constexpr auto signInWithin = 180s;
/// From the last command of a burst of chat lines to its answer, which comes after them all.
constexpr auto burstWithin = 120s;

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

/// The window of one size on a display of its own, with the program in it. What stands on top and where a node is
/// come from the program's own probe; taps are the window system's.
class Player {
public:
    Player(const QString& folder, QSize window, int display)
        : display(display), probePath(probeFolder.filePath("probe")) {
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
        environment.insert("VELBOR_PROBE", probePath);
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
        // A tap goes where the program says its node is in the window, so the window must have its size first.
        const QString size = QString{"%1x%2"}.arg(window.width()).arg(window.height());
        if (!waitUntil([&] { return xdotool({"getwindowgeometry", windowId}).contains(size); }, standWithin))
            throw std::runtime_error{("The window did not take its size " + size + ": " +
                                      xdotool({"getwindowgeometry", windowId}).simplified())
                                         .toStdString()};
        sleepFor(2s);
    }

    qint64 pid() const { return program.process.processId(); }

    /// The program's one-line answer.
    QString ask(const QString& question) {
        if (probe.state() != QLocalSocket::ConnectedState) {
            probe.connectToServer(probePath);
            if (!probe.waitForConnected(10'000))
                throw std::runtime_error{"The program's probe does not answer: " + probe.errorString().toStdString()};
        }
        probe.write(question.toUtf8() + '\n');
        probe.waitForBytesWritten(10'000);
        while (!probe.canReadLine())
            if (!probe.waitForReadyRead(30'000))
                throw std::runtime_error{"The program's probe did not answer " + question.toStdString()};
        return QString::fromUtf8(probe.readLine()).trimmed();
    }

    /// The screens that show, the uppermost first.
    QStringList top() { return ask("top").split(' ', Qt::SkipEmptyParts).mid(1); }
    bool shows(const QString& path) { return ask("shows " + path) == "yes"; }
    bool reaches(const QString& path) { return ask("where " + path).startsWith("at "); }

    /// Where a finger reaches the node, as a player sees it, once it is there to tap; fails saying what stood in the
    /// way when the time was up.
    void tap(const QString& path, std::chrono::milliseconds then = 1500ms) {
        QString answer;
        if (!waitUntil([&] { return (answer = ask("where " + path)).startsWith("at "); }, reachWithin))
            throw std::runtime_error{(path + " cannot be tapped after " + str(seconds(reachWithin)) + " s: " + answer +
                                      "; on top: " + top().join(' '))
                                         .toStdString()};
        clickAt(answer);
        sleepFor(then);
    }

    /// Taps the node if a finger reaches it now, and tells whether it did; it does not wait for it.
    bool tapIfInReach(const QString& path) {
        const QString answer = ask("where " + path);
        if (!answer.startsWith("at "))
            return false;
        clickAt(answer);
        return true;
    }

    void type(const QString& text) { xdotool({"type", "--delay", "40", text}); }

    static int seconds(std::chrono::milliseconds time) {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time).count());
    }

    /// Whether the condition came to hold within the time.
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
        for (QElapsedTimer waited; !condition(); sleepFor(250ms))
            if (!waited.isValid())
                waited.start();
            else if (waited.elapsed() > patience.count())
                return false;
        return true;
    }

    /// The whole window as the X server shows it, as a PNG file; whether it was written.
    bool shoot(const QString& file) const {
        QDir{}.mkpath(QFileInfo{file}.path());
        QFile::remove(file);
        QProcess tool;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", ":" + str(display));
        tool.setProcessEnvironment(environment);
        tool.start("import", {"-window", "root", file});
        return tool.waitForFinished(30'000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0 &&
               QFileInfo{file}.size() > 0;
    }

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
    /// A click where the probe's answer "at X Y" says.
    void clickAt(const QString& answer) const {
        xdotool(
            {"mousemove", "--window", windowId, answer.section(' ', 1, 1), answer.section(' ', 2, 2), "click", "1"});
    }

    int display;
    QTemporaryDir probeFolder{QDir::tempPath() + "/velbor-probe-XXXXXX"};
    QString probePath;
    Running screen;
    Running program;
    QString windowId;
    QLocalSocket probe;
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

    /// A text of the program's bundles, as the program shows it.
    QString text(const QString& bundle, const QString& key) const {
        QFile file{path() + "/content/locale/zh_CN/" + bundle + ".ini"};
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error{"No bundle " + bundle.toStdString()};
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
            if (line.startsWith(key + "="))
                return line.section('=', 1).trimmed();
        throw std::runtime_error{"No text " + key.toStdString() + " in " + bundle.toStdString()};
    }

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

/// The screens that the main screen's foot opens, by its icons "MainUI/_tubiao0" and on, and how each is left.
struct BarScreen {
    const char* module;
    std::vector<const char*> closes;
};
const std::vector<BarScreen> barScreens{{"HeroInfo", {"closeBtn"}}, {"AchievementModule", {"closeBtn"}},
    {"SetArmy", {"closeBtn"}}, {"Backpack", {"closeBtn"}}, {"Workshop", {"closeBtn"}},
    {"HeroXunLianInfo", {"closeBtn"}}, {"QianghuaModule", {"closeBtn"}}, {"ArmyGroup", {"closeBtn"}},
    // The caravan opens its map with the list of its slots over it.
    {"Transport", {"closeBtn", "returnBtn"}}, {"Mail", {"closeBtn"}}, {"Mall", {"closeBtn"}}};

/// The invented players of the sandbox, some of whom walk on the base.
constexpr int firstInventedPlayer = 2001, inventedPlayers = 50;

/// Where the shots of a journey go: beside the table, in the build's folder.
QString shotFolder(QSize window) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../bench-shots/" +
                           QString{"%1x%2"}.arg(window.width()).arg(window.height()));
}

/// What one journey found: the figures of the moments reached, and where it stopped if it did.
struct Played {
    std::map<Moment, Figures> figures{};
    std::optional<Moment> stoppedAt{};
    std::string why{};
    /// The longest of its sign-ins, from the login screen's button to the main screen, in seconds.
    double longestSignIn = 0;
};

/// Signs in as the veteran and plays every moment in turn. Each moment is measured only once its screen is seen to
/// stand on top, and again after; its shot is saved.
class Journey {
public:
    explicit Journey(QSize window) : window(window), player(installed.path(), window, freeDisplay(0)) {}

    void play() {
        const auto fightStands = [this] { return standsLoaded("FightNewEx"); };
        const auto resultStands = [this] { return standsOnTop("_score"); };
        signIn(player, Moment::base);
        measure(Moment::base, onWalkingBase);

        fight(Moment::fight);
        measure(Moment::fight, fightStands);
        skipFight(Moment::result);
        measure(Moment::result, resultStands);
        leaveFight(Moment::baseAfterFight);
        measure(Moment::baseAfterFight, onWalkingBase);

        for (int icon = 0; const BarScreen& each : barScreens)
            openAndClose(QString{"MainUI/_tubiao%1"}.arg(icon++), each);
        measure(Moment::everyScreen, onWalkingBase);

        for (int round = 0; round < 10; ++round) {
            fight(Moment::tenFights);
            skipFight(Moment::tenFights);
            leaveFight(Moment::tenFights);
        }
        measure(Moment::tenFights, onWalkingBase);

        chatBurst();
        measure(Moment::chatBurst, onWalkingBase);

        // A second sign-in to the same account throws the first one out.
        Player second{installed.path(), {1250, 650}, freeDisplay(0)};
        signIn(second, Moment::thrownOut);
        measure(Moment::thrownOut, thrownOut);

        // Signing in again throws the other out; then the other comes back, and so on.
        signInAgain(player, Moment::signedInOnce);
        measure(Moment::signedInOnce, onWalkingBase);
        signInAgain(second, Moment::signedInAgain);
        if (!player.waitUntil(thrownOut, standWithin))
            throw NotReached{Moment::signedInAgain, "the first window was not thrown out again; " + whatStands(player)};
        signInAgain(player, Moment::signedInAgain);
        measure(Moment::signedInAgain, onWalkingBase);
    }

    Played result;

private:
    /// As a player: the launcher's button, the veteran, and into the game, each tapped once it is offered.
    void signIn(Player& who, Moment moment) {
        who.tap("dengLuBtn", 1s);
        who.tap("signIn/account2", 1s);
        enter(who, moment);
    }

    /// Taps what the thrown-out box offers, which leads back to the login screen, and goes in again.
    void signInAgain(Player& who, Moment moment) {
        if (!who.waitUntil([&] { return who.reaches("alert/_sureBtn"); }, standWithin))
            throw NotReached{moment, "no thrown-out box to confirm; " + whatStands(who)};
        who.tap("alert/_sureBtn", 1s);
        enter(who, moment);
    }

    /// The login screen's button, once the screen stands with its ticket and waits for no earlier login; then the
    /// form must go, as the login is taken, and the main screen come.
    void enter(Player& who, Moment moment) {
        const QString ready = "Logging/_enterBtn/'" + enterWords + "'";
        if (!who.waitUntil([&] { return standsOnTop(who, "Logging") && who.shows(ready); }, standWithin))
            throw NotReached{moment, "the login screen did not stand ready; " + whatStands(who)};
        QElapsedTimer signingIn;
        signingIn.start();
        who.tap("Logging/_enterBtn", 0ms);
        if (!who.waitUntil([&] { return !who.shows("Logging/_enterBtn"); }, signInWithin))
            throw NotReached{moment, "the login form still stood after its button was tapped; " + whatStands(who)};
        if (!who.waitUntil([&] { return screens(who).startsWith("MainUI") && !who.shows("loadingBar"); }, signInWithin))
            throw NotReached{moment, "the main screen did not come after the login; " + whatStands(who)};
        result.longestSignIn = std::max(result.longestSignIn, signingIn.elapsed() / 1000.0);
    }

    /// What stands, for a journey that gives up: the screens on top, and what lies over them or still waits.
    QString whatStands(Player& who) const {
        QString what = "on top: " + who.top().join(' ');
        if (who.shows("loadingBar"))
            what += "; the loading bar showing";
        if (who.shows("Logging/_enterBtn"))
            what += who.shows("Logging/_enterBtn/'" + waitingWords + "'") ? "; the login button waiting for an answer"
                                                                          : "; the login button offered";
        if (who.shows("alert"))
            what += "; a box over the stage";
        return what;
    }

    /// What stands on top, the uppermost first, but for the main screen's pop-ups that ask for nothing, such as the
    /// lanes of scrolling notices, which stand over every screen and let taps through where they show nothing.
    static QStringList screens(Player& who) {
        QStringList top = who.top();
        top.removeAll("nonModal");
        return top;
    }
    QStringList screens() { return screens(player); }

    static bool standsOnTop(Player& who, const QString& screen) {
        const QStringList top = screens(who);
        return !top.isEmpty() && top.front() == screen;
    }
    bool standsOnTop(const QString& screen) { return standsOnTop(player, screen); }

    /// A screen of the game on top, and the loading bar that would lie over it gone.
    bool standsLoaded(const QString& screen) { return standsOnTop(screen) && !player.shows("loadingBar"); }

    /// The main screen over the walking base, the chat closed, nothing loading, and no list of the players online
    /// open over it: that list stands among the pop-ups that ask for nothing.
    const std::function<bool()> onBase = [this] {
        return screens() == QStringList{"MainUI", "MapLoader"} && !player.shows("loadingBar") &&
               !player.shows("nonModal/_onlineList");
    };
    /// The base as a player finds it: its crowd walks there, and is not hidden.
    const std::function<bool()> onWalkingBase = [this] { return onBase() && crowdShows(); };
    /// The box that says so, not any other box that ends a login, such as one for a lost connection.
    const std::function<bool()> thrownOut = [this] {
        return standsOnTop("alert") && player.shows("alert/'" + thrownOutWords + "'") &&
               player.reaches("alert/_sureBtn");
    };

    /// The other players walk on the base, and the button that would hide them is offered.
    bool crowdShows() {
        if (!player.shows("MainUI/hideBut"))
            return false;
        for (int id = firstInventedPlayer; id < firstInventedPlayer + inventedPlayers; ++id)
            if (player.shows("MapLoader/player" + str(id)))
                return true;
        return false;
    }

    /// Waits for the moment's screen, or ends the journey saying that it did not come.
    void arrive(
        Moment moment, const std::function<bool()>& itsScreen, std::chrono::milliseconds patience = standWithin) {
        if (!player.waitUntil(itsScreen, patience))
            throw NotReached{moment, whatStands(player)};
    }

    void shoot(const QString& name, Moment moment) {
        if (!player.shoot(shotFolder(window) + "/" + name + ".png"))
            throw NotReached{moment, "its shot could not be taken"};
    }

    /// The client's share of a core and its memory over the measuring time, once the moment's screen stands; it
    /// must still stand at the end.
    void measure(Moment moment, const std::function<bool()>& itsScreen) {
        arrive(moment, itsScreen);
        shoot(momentNames[static_cast<std::size_t>(moment)].second, moment);
        const auto [start, resident] = costOf(player.pid());
        sleepFor(measuringTime);
        const auto [end, residentAfter] = costOf(player.pid());
        if (!itsScreen())
            throw NotReached{moment, "it did not last while measured; " + whatStands(player)};
        const double seconds = std::chrono::duration<double>(measuringTime).count();
        result.figures[moment] = {100 * (end - start) / seconds, std::max(resident, residentAfter)};
    }

    void openChat(Moment moment) {
        player.tap("MainUI/chatBtn", 1s);
        arrive(moment, [this] { return standsOnTop("ChatUI"); });
    }

    /// Leaves the chat page if it stands.
    void closeChat(Moment moment) {
        if (!standsOnTop("ChatUI"))
            return;
        player.tap("ChatUI/closeBtn", 1s);
        arrive(moment, [this] { return !screens().contains("ChatUI"); });
    }

    void say(Moment moment, const QString& line) {
        openChat(moment);
        write(line);
    }

    /// Sends a line from the open chat page.
    void write(const QString& line) {
        player.tap("ChatUI/inputUI", 500ms);
        player.type(line);
        player.tap("ChatUI/sendBtn", 0ms);
    }

    /// Asks the sandbox for a burst of chat lines, and sees it all come: a command that it answers only with its
    /// usage follows the burst, and that answer comes after the burst's last line.
    void chatBurst() {
        say(Moment::chatBurst, "/chatter 10000");
        sleepFor(20s);
        write("/chatter");
        arrive(
            Moment::chatBurst,
            [this] { return standsOnTop("question") && player.shows(burstEnd) && player.reaches("question/button0"); },
            burstWithin);
        player.tap("question/button0", 0ms);
        arrive(Moment::chatBurst, [this] { return standsOnTop("ChatUI"); });
        closeChat(Moment::chatBurst);
    }

    /// Asks the sandbox for a fight, closes the chat page as soon as the fight leaves it in reach, and watches.
    void fight(Moment moment) {
        say(moment, "/fight 1406");
        // The fight may cover the chat page at any moment; once it has, there is nothing to close.
        player.tapIfInReach("ChatUI/closeBtn");
        arrive(moment, [this] { return standsLoaded("FightNewEx"); });
        // Its units begin to move.
        sleepFor(4s);
        if (moment == Moment::fight)
            arrive(
                moment, [this] { return standsLoaded("FightNewEx"); }, 0ms);
    }

    void skipFight(Moment moment) {
        if (standsOnTop("FightNewEx") && player.reaches("FightNewEx/skipBtn"))
            player.tap("FightNewEx/skipBtn", 1s);
        arrive(moment, [this] { return standsOnTop("_score") && player.reaches("_score/_sureBtn"); });
    }

    /// Confirms the result, and closes the chat page that the fight came from if it stands again.
    void leaveFight(Moment moment) {
        player.tap("_score/_sureBtn", 0ms);
        arrive(moment, [this] {
            const QStringList top = screens();
            return !top.contains("_score") && !top.contains("FightNewEx") && !player.shows("loadingBar") &&
                   (top.startsWith("ChatUI") || top.startsWith("MainUI"));
        });
        sleepFor(1s);
        closeChat(moment);
        arrive(moment, onBase);
    }

    void openAndClose(const QString& icon, const BarScreen& screen) {
        const auto stands = [&] { return standsLoaded(screen.module); };
        player.tap(icon, 0ms);
        arrive(Moment::everyScreen, stands);
        // Once what it asked the server for has come; the shot shows the screen only if it stands before and after.
        sleepFor(2s);
        const auto standsStill = [&](const char* when) {
            if (!stands())
                throw NotReached{Moment::everyScreen,
                    QString{"%1 did not stand %2 its shot; "}.arg(screen.module, when) + whatStands(player)};
        };
        standsStill("before");
        shoot(QString{"screen-%1-%2"}.arg(icon.section("_tubiao", 1)).arg(screen.module), Moment::everyScreen);
        standsStill("after");
        for (const char* close : screen.closes)
            player.tap(screen.module + QString{"/"} + close, 1500ms);
        arrive(Moment::everyScreen, onBase);
    }

    /// What the sandbox answers to its command for chat lines given no count.
    static constexpr const char* burstEnd = "question/'用法：/chatter 行数'";

    QSize window;
    Installation installed;
    Player player;
    const QString thrownOutWords = installed.text("moduleNet", "NetLog");
    const QString enterWords = installed.text("Logging", "enter");
    const QString waitingWords = installed.text("Logging", "waiting");
};

const QSize small{1250, 650}, large{2400, 1080};

std::optional<std::string> whatIsMissing() {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return std::string{tool} + " is missing: install scripts/packages-desktop.txt";
    return std::nullopt;
}

Played play(QSize window) {
    std::optional<Journey> started;
    try {
        started.emplace(window);
    } catch (const std::exception& fault) {
        return {.stoppedAt = Moment::base, .why = std::string{"the journey did not begin: "} + fault.what()};
    }
    Journey& journey = *started;
    try {
        journey.play();
    } catch (const NotReached& fault) {
        journey.result.stoppedAt = fault.moment;
        journey.result.why = fault.what();
    } catch (const std::exception& fault) {
        // What went wrong on the way to the first moment not measured.
        int next = 0;
        while (journey.result.figures.contains(Moment{next}))
            ++next;
        journey.result.stoppedAt = Moment{next};
        journey.result.why = whatIs(Moment{next}) + " was not reached: " + fault.what();
    }
    return journey.result;
}

/// Each journey once for each run of a row, so that the rows of one run come from the same journey.
const Played& journeyOf(QSize window, int run) {
    static std::map<std::pair<int, int>, Played> journeys;
    const auto key = std::pair{window.width(), run};
    if (!journeys.contains(key)) {
        journeys[key] = play(window);
        const Played& journey = journeys[key];
        std::cerr << "Played at " << window.width() << " by " << window.height() << ", journey " << run + 1 << ":";
        for (const auto& [each, figures] : journey.figures)
            std::cerr << QString{" %1 %2 % %3 MB;"}
                             .arg(QString::fromStdString(whatIs(each)))
                             .arg(figures.cpu, 0, 'f', 1)
                             .arg(figures.memory, 0, 'f', 0)
                             .toStdString();
        std::cerr << QString{" sign-ins took at most %1 s;"}.arg(journey.longestSignIn, 0, 'f', 1).toStdString();
        if (journey.stoppedAt)
            std::cerr << " stopped: " << journey.why;
        std::cerr << '\n';
    }
    return journeys[key];
}

Measurement played(QSize window, Moment moment, bool memory) {
    const auto runs = std::make_shared<int>(0);
    return [=](benchmark::State& state) {
        if (const auto missing = whatIsMissing())
            return skip(state, *missing);
        const Played& journey = journeyOf(window, (*runs)++);
        const auto figures = journey.figures.find(moment);
        if (figures == journey.figures.end()) {
            const std::string why =
                journey.stoppedAt == moment ? journey.why : whatIs(moment) + " was not played, for " + journey.why;
            state.SkipWithError(why.c_str());
            return;
        }
        for ([[maybe_unused]] auto iteration : state)
            setFigure(state, memory ? figures->second.memory : figures->second.cpu);
    };
}

struct Line {
    Moment moment;
    double cpuSmall, cpuLarge;
};

/// The processor's lines are those of a screen on which nothing moves, and of a base that shows its crowd no slower
/// than the window needs: at 2400 by 1080, half of the 28 to 29 % that it once cost, for the base as a sign-in first
/// shows it. Later on the base the line is the share that it cost before these rows were added.
constexpr Line lines[] = {
    {Moment::base, 10, 15},
    {Moment::fight, 40, 60},
    {Moment::result, 1, 1},
    {Moment::baseAfterFight, 10, 30},
    {Moment::everyScreen, 10, 30},
    {Moment::tenFights, 10, 30},
    {Moment::chatBurst, 10, 30},
    {Moment::thrownOut, 1, 1},
    {Moment::signedInOnce, 10, 15},
    {Moment::signedInAgain, 10, 15},
};

/// The memory's line for every moment, by the window's size.
constexpr double mostMemorySmall = 100, mostMemoryLarge = 140;

std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (const QSize window : {small, large})
        for (const Line& line : lines) {
            const std::string size = window == small ? "" : " at 2400 by 1080";
            const std::string what = "Played: " + whatIs(line.moment) + size;
            rows.emplace_back(Target{.what = what + ", CPU",
                .measured = played(window, line.moment, false),
                .atMost = window == small ? line.cpuSmall : line.cpuLarge,
                .unit = "%",
                .runs = 2,
                .onceEachRun = true});
            rows.emplace_back(Target{.what = what + ", memory",
                .measured = played(window, line.moment, true),
                .atMost = window == small ? mostMemorySmall : mostMemoryLarge,
                .unit = "MB",
                .runs = 2,
                .onceEachRun = true});
        }
    return rows;
}

const std::vector<Row> rows = allRows();

} // namespace
} // namespace velbor::bench
