// What a player's device pays: the real program, built for release, played against the sandbox in a virtual X window
// of each size, and measured from outside as the system sees it. The window and its probe, the copy of the program
// with its sandbox and the journey through the game are in played/.

#include "bench/played/journey.h"
#include "bench/target.h"

#include <QStandardPaths>

#include <iostream>
#include <memory>

namespace velbor::bench {
namespace {

using played::Moment;
using played::Played;
using played::whatIs;

const QSize small{1250, 650}, large{2400, 1080};

std::optional<std::string> whatIsMissing() {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return std::string{tool} + " is missing: install scripts/packages-desktop.txt";
    return std::nullopt;
}

/// Each journey once for each run of a row, so that the rows of one run come from the same journey.
const Played& journeyOf(QSize window, int run) {
    static std::map<std::pair<int, int>, Played> journeys;
    const auto key = std::pair{window.width(), run};
    if (!journeys.contains(key)) {
        journeys[key] = played::play(window);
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
