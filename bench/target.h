#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace velbor::bench {

/// A benchmark. Its figure is the processor time of one iteration in milliseconds, unless it calls `setFigure`.
using Measurement = std::function<void(benchmark::State&)>;

/// One row of the table: a figure, or its ratio to another one of the same run, and the most that it may be.
struct Target {
    std::string what;
    Measurement measured;
    /// Without one, `atMost` limits the figure itself.
    Measurement against{};
    double atMost = 0;
    std::string unit = "ms";
    /// The lowest figure of so many runs counts, since noise only ever adds.
    int runs = 7;
    /// Each run calls the measurement once, for a figure that takes minutes; else runs last a tenth of a second.
    bool onceEachRun = false;
};

/// Adds a row to the table. Every run of a measurement starts with no shared data, as a test does.
///
///     const Row route{{.what = "Longest route", .measured = findLongestRoute, .atMost = 1}};
struct Row {
    explicit Row(Target target);
};

/// Measures a figure that takes one go to find.
Measurement once(std::function<double()> figure);

/// Leaves the row out of the table, saying why: something that it needs is not on this machine.
void skip(benchmark::State& state, const std::string& why);

/// Reports something other than the time, such as megabytes; the target's `unit` says what.
void setFigure(benchmark::State& state, double figure);

} // namespace velbor::bench
