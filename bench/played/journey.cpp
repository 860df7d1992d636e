#include "bench/played/journey.h"

#include "bench/played/installation.h"
#include "bench/played/window.h"
#include "core/text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <unistd.h>

namespace velbor::bench::played {
namespace {

/// A journey that did not come to a moment, and why.
struct NotReached : std::runtime_error {
    NotReached(Moment moment, const QString& why)
        : std::runtime_error{whatIs(moment) + " was not reached: " + why.toStdString()}, moment(moment) {}

    Moment moment;
};

/// How long a moment is measured, and how long after its screen stands the measuring begins. A fight and the still
/// screens are measured from the moment that they stand. The base is measured once it has walked a while: the first
/// seconds after it appears, while its crowd is still gathering, are nearly always its quietest.
struct Reading {
    std::chrono::milliseconds settle;
    std::chrono::milliseconds length;
};
constexpr Reading asItStands{.settle = 0s, .length = 10s};
constexpr Reading onceWalked{.settle = 10s, .length = 20s};
/// How often the moment's screen is seen to stand while it is measured: each look asks the program a few questions,
/// a fraction of a millisecond of its time.
constexpr std::chrono::milliseconds checkedEvery = 2s;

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

/// Signs in as the veteran and plays every moment in turn. Each moment is measured only once its screen is seen to
/// stand on top, and again after; its shot is saved.
class Journey {
public:
    explicit Journey(QSize window) : window(window), player(installed.path(), window, freeDisplay(0)) {}

    void play() {
        const auto fightStands = [this] { return standsLoaded("FightNewEx"); };
        const auto resultStands = [this] { return standsOnTop("_score"); };
        signIn(player, Moment::base);
        measure(Moment::base, onWalkingBase, onceWalked);

        fight(Moment::fight);
        measure(Moment::fight, fightStands);
        skipFight(Moment::result);
        measure(Moment::result, resultStands);
        leaveFight(Moment::baseAfterFight);
        measure(Moment::baseAfterFight, onWalkingBase, onceWalked);

        for (int icon = 0; const BarScreen& each : barScreens)
            openAndClose(QString{"MainUI/_tubiao%1"}.arg(icon++), each);
        measure(Moment::everyScreen, onWalkingBase, onceWalked);

        for (int round = 0; round < 10; ++round) {
            fight(Moment::tenFights);
            skipFight(Moment::tenFights);
            leaveFight(Moment::tenFights);
        }
        measure(Moment::tenFights, onWalkingBase, onceWalked);

        chatBurst();
        measure(Moment::chatBurst, onWalkingBase, onceWalked);

        // A second sign-in to the same account throws the first one out.
        Player second{installed.path(), {1250, 650}, freeDisplay(0)};
        signIn(second, Moment::thrownOut);
        measure(Moment::thrownOut, thrownOut);

        // Signing in again throws the other out; then the other comes back, and so on.
        signInAgain(player, Moment::signedInOnce);
        measure(Moment::signedInOnce, onWalkingBase, onceWalked);
        signInAgain(second, Moment::signedInAgain);
        if (!player.waitUntil(thrownOut, standWithin))
            throw NotReached{Moment::signedInAgain, "the first window was not thrown out again; " + whatStands(player)};
        signInAgain(player, Moment::signedInAgain);
        measure(Moment::signedInAgain, onWalkingBase, onceWalked);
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

    /// The client's share of a core and its memory over the reading, which begins once the moment's screen has
    /// stood for the reading's settling time. The screen must stand as the reading begins, every `checkedEvery`
    /// through it and as it ends, so that a box or a loading bar that came and went meanwhile fails the moment; the
    /// memory is the most of what those checks found, and the share is of the time that the reading really took.
    void measure(Moment moment, const std::function<bool()>& itsScreen, Reading reading = asItStands) {
        arrive(moment, itsScreen);
        sleepFor(reading.settle);
        shoot(momentNames[static_cast<std::size_t>(moment)].second, moment);
        const auto lasts = [&](const char* when) {
            if (!itsScreen())
                throw NotReached{moment, QString{"it did not last %1; "}.arg(when) + whatStands(player)};
        };
        lasts("until measured");
        QElapsedTimer took;
        took.start();
        const auto [start, resident] = costOf(player.pid());
        double most = resident;
        auto left = reading.length;
        for (; left > checkedEvery; left -= checkedEvery) {
            sleepFor(checkedEvery);
            lasts("while measured");
            most = std::max(most, costOf(player.pid()).second);
        }
        sleepFor(left);
        const auto [end, residentAfter] = costOf(player.pid());
        const double seconds = static_cast<double>(took.elapsed()) / 1000;
        lasts("while measured");
        result.figures[moment] = {100 * (end - start) / seconds, std::max(most, residentAfter)};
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

} // namespace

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

} // namespace velbor::bench::played
