#include "bench/target.h"
#include "core/text.h"
#include "shell/modules.h"
#include "stage/stage_view.h"
#include "tests/support/game.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <malloc.h>

namespace velbor::bench {
namespace {

double millisecondsOf(const Action& work) {
    QElapsedTimer watch;
    watch.start();
    work();
    return static_cast<double>(watch.nsecsElapsed()) / 1e6;
}

/// Qt's own log tells when the real program has put its first picture on the screen.
double startTheProgram() {
    QProcess program;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    const double taken = millisecondsOf([&] {
        program.start(QCoreApplication::applicationDirPath() + "/velbor", {});
        for (QByteArray log; !log.contains("Flushing"); log += program.readAll())
            if (!program.waitForReadyRead(10'000))
                throw std::runtime_error{"The program drew nothing"};
    });
    program.kill();
    program.waitForFinished();
    return taken;
}

double logIn() {
    Game game{Account::veteran, {.until = Until::loginScreen}};
    game.screenshot();
    return millisecondsOf([&] {
        game.enterGame();
        game.screenshot();
    });
}

double repaintsAtRest() {
    Game game{Account::veteran, {.until = Until::loginScreen}};
    game.wait(3s);
    return game.paintsOver(5s);
}

/// Opens every screen for the first time, and gives the longest time from a tap to its picture.
double openEveryScreen() {
    Game game{Account::veteran};
    double slowest = 0;
    const auto open = [&](const QString& button) {
        game.screenshot();
        const QPointF point = game.reach(game.get(button)).value();
        slowest = std::max(slowest, millisecondsOf([&] {
            game.tapAt(point);
            game.window().grab();
        }));
        // The NPC talk moves in beside the screens, and must stay to open the next talk.
        const QStringList staying{ModuleDictionary::MAINUI, ModuleDictionary::MAPLOADER, "npcDialog"};
        for (Node* screen : game.get("MainUI").parentNode()->childNodes())
            if (!staying.contains(screen->nodeName()))
                screen->hide();
    };
    for (int icon = 0; icon <= 10; ++icon)
        open("_tubiao" + str(icon));
    for (const char* button : {"headBtn", "friendsBtn", "chatBtn"})
        open(button);
    game.tap("_scaleCon0/_scaleBtn");
    game.wait(2s);
    for (const char* button : {"_openDailyFlushTask", "_openDailyTask", "_openArena", "_openRank", "_HeroCopy"})
        open(button);
    for (const auto& [npc, function] : {std::pair{Npc::innkeeper, Function::tavern}, {Npc::armourer, Function::shop},
             {Npc::towerKeeper, Function::tower}}) {
        game.approach(npc);
        open("showNpcTalk/function" + str(function));
    }
    return slowest;
}

constexpr auto aloneVariable = "VELBOR_BENCH_ALONE";

/// The whole process's resident peak, so the sandbox and the test rig count too. What the other rows leave resident
/// is not a player's, so the figure is taken in a fresh process of the benchmark that runs this row alone.
double peakMemory() {
    if (!qEnvironmentVariableIsSet(aloneVariable)) {
        QProcess alone;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(aloneVariable, "1");
        alone.setProcessEnvironment(environment);
        alone.start(QCoreApplication::applicationFilePath(), {"--benchmark_filter=Peak memory"});
        if (!alone.waitForFinished(300'000))
            throw std::runtime_error{"The row alone did not finish"};
        const QString table = QString::fromUtf8(alone.readAllStandardOutput());
        const QString figure =
            table.section("Peak memory after opening every screen", 1).simplified().section(' ', 0, 0);
        if (figure.isEmpty())
            throw std::runtime_error{"The row alone gave no figure"};
        return toNumber(figure);
    }
    malloc_trim(0);
    if (QFile reset{"/proc/self/clear_refs"}; reset.open(QIODevice::WriteOnly))
        reset.write("5");
    openEveryScreen();
    QFile status{"/proc/self/status"};
    status.open(QIODevice::ReadOnly);
    return toNumber(QString{status.readAll()}.section("VmHWM:", 1).section("kB", 0, 0)) / 1024;
}

const Row start{{.what = "Process start to the launcher drawn", .measured = once(startTheProgram), .atMost = 150}};
const Row login{{.what = "Tap on login to the playable base", .measured = once(logIn), .atMost = 500, .runs = 3}};
const Row rest{{.what = "Repaints in 5 s of a screen on which nothing moves",
    .measured = once(repaintsAtRest),
    .atMost = 0,
    .unit = "",
    .runs = 1}};
const Row opening{
    {.what = "Slowest first opening of a screen", .measured = once(openEveryScreen), .atMost = 50, .runs = 3}};
const Row memory{{.what = "Peak memory after opening every screen",
    .measured = once(peakMemory),
    .atMost = 150,
    .unit = "MB",
    .runs = 2}};

} // namespace
} // namespace velbor::bench
