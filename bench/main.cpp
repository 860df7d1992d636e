/*
 * Runs the benchmarks and sets their figures against limits. Each Row enlists its measurement, and
 * its baseline if it has one, with Google Benchmark and adds its target to a shared list. A
 * running measurement leaves its figure in a counter, or its reason for skipping in a shared
 * string; the table gathers both by name and prints them at the end. A missed limit shows only in
 * the table: the exit code tells of errors.
 */
#include "bench/target.h"
#include "core/lifetime.h"
#include "core/trace.h"

#include <QApplication>

#include <iostream>
#include <map>

namespace velbor::bench {
namespace {

constexpr auto figureCounter = "figure";
constexpr auto baselineSuffix = " (baseline)";
constexpr double secondsPerRun = 0.1;

// A static inside a function exists from its first call on, so rows built during static
// initialization in other files can add to it whatever the order.
std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

/// The rows that could not run here, and why.
std::map<std::string, std::string>& skipped() {
    static std::map<std::string, std::string> all;
    return all;
}

/// Why the measurement that is running skips its row, if it does.
std::string& skipping() {
    static std::string why;
    return why;
}

void enlist(const std::string& name, const Measurement& measurement, const Target& target) {
    const auto runAlone = [measurement, name](benchmark::State& state) {
        measurement(state);
        // The exchange empties the reason as it files it; otherwise the next benchmark would count
        // as skipped too.
        if (!skipping().empty())
            skipped()[name] = std::exchange(skipping(), {});
        endRun();
        // Nothing here enters Qt's event loop, so objects left to deleteLater() could otherwise
        // linger into the next benchmark.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    auto* registered =
        benchmark::RegisterBenchmark(name.c_str(), runAlone)->Unit(benchmark::kMillisecond)->Repetitions(target.runs);
    if (target.onceEachRun)
        registered->Iterations(1);
    else
        registered->MinTime(secondsPerRun);
}

QString withUnit(double figure, const std::string& unit) {
    return QString::number(figure, 'f', figure < 1 ? 3 : 2) + ' ' + QString::fromStdString(unit);
}

void printLine(const QString& what, const QStringList& cells) {
    QString line = what.leftJustified(62);
    for (const QString& cell : cells)
        line += cell.rightJustified(12);
    std::cout << line.toStdString() << '\n';
}

/// Keeps the lowest figure of each measurement, and prints one line for each target that ran.
class Table final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred)
                errors[run.run_name.function_name] = run.error_message;
            else if (run.run_type == Run::RT_Iteration)
                keepLowest(run);
    }

    void Finalize() override {
        printLine("", {"measured", "baseline", "ratio", "at most", ""});
        for (const Target& target : targets())
            print(target);
        for (const auto& [name, error] : errors)
            std::cerr << name << " failed: " << error << '\n';
    }

    bool hasErrors() const { return !errors.empty(); }

private:
    void keepLowest(const Run& run) {
        const auto counter = run.counters.find(figureCounter);
        // A measurement that sets no figure is judged by its processor time per iteration, in
        // milliseconds as registered.
        const double figure = counter == run.counters.end() ? run.GetAdjustedCPUTime() : counter->second.value;
        // try_emplace stores the first figure and leaves a later one out, so repetitions of 12, 10
        // and 11 end at 10.
        double& lowest = figures.try_emplace(run.run_name.function_name, figure).first->second;
        lowest = std::min(lowest, figure);
    }

    void print(const Target& target) const {
        if (const auto why = skipped().find(target.what); why != skipped().end())
            return printLine(QString::fromStdString(target.what), {"skipped: " + QString::fromStdString(why->second)});
        const std::string baseline = target.what + baselineSuffix;
        // A row that a filter left out, or that failed, has no figure and gets no line; past this
        // check, at() finds its keys.
        if (!figures.contains(target.what) || (target.against && !figures.contains(baseline)))
            return;
        double result = figures.at(target.what);
        QStringList cells{withUnit(result, target.unit)};
        // With a baseline the limit applies to the ratio: 206 MB against 200 MB is 1.03, which
        // meets 1.05.
        if (target.against) {
            result /= figures.at(baseline);
            cells << withUnit(figures.at(baseline), target.unit) << withUnit(result, "x")
                  << withUnit(target.atMost, "x");
        } else {
            cells += {"", "", withUnit(target.atMost, target.unit)};
        }
        printLine(QString::fromStdString(target.what), cells << (result <= target.atMost ? "met" : "MISSED"));
    }

    std::map<std::string, double> figures;
    std::map<std::string, std::string> errors;
};

} // namespace

Row::Row(Target target) {
    enlist(target.what, target.measured, target);
    if (target.against)
        enlist(target.what + baselineSuffix, target.against, target);
    // The move comes last, as both enlistings still read the target.
    targets().push_back(std::move(target));
}

Measurement once(std::function<double()> figure) {
    return [figure](benchmark::State& state) {
        // A quick figure is taken more than once in a run, and each take must start as clean as the first.
        for ([[maybe_unused]] auto iteration : state) {
            setFigure(state, figure());
            endRun();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
}

void skip(benchmark::State& state, const std::string& why) {
    // The loop must still run, as the library expects of every benchmark. Its zero is not judged,
    // since print looks for the reason first.
    skipping() = why;
    for ([[maybe_unused]] auto iteration : state)
        setFigure(state, 0);
}

void setFigure(benchmark::State& state, double figure) {
    state.counters[figureCounter] = figure;
}

} // namespace velbor::bench

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform as it is built; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const QApplication application{argc, argv};

    // A listener keeps the game's trace out of the table.
    const velbor::Owner listener;
    velbor::traced().add(listener, [](const QString&) {});

    velbor::bench::Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.hasErrors() ? 1 : 0;
}
