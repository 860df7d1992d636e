/*
 * Resets the shared state around a test through the listener hooks of GoogleTest. `OnTestStart`
 * sets seed and clock and subscribes to the trace and to content faults; `OnTestEnd` ends the run,
 * then unsubscribes.
 */
#include "tests/support/clean_start.h"

#include "core/clock.h"
#include "core/random.h"
#include "core/trace.h"

#include <QCoreApplication>

#include <iostream>

namespace velbor {
namespace {

bool contentFaultsAllowed = false;
QStringList lines;

} // namespace

void CleanStart::OnTestStart(const testing::TestInfo&) {
    contentFaultsAllowed = false;
    lines.clear();
    chance::seed(1);
    Clock::get().setTimeOfDay(QDateTime{QDate{2026, 5, 4}, QTime{10, 0}});
    traced().add(listeners, [](const QString& line) { lines.append(line); });
    contentFaulted().add(listeners, [](const QString& line) {
        if (!contentFaultsAllowed)
            ADD_FAILURE() << line.toStdString();
    });
}

void CleanStart::OnTestEnd(const testing::TestInfo& test) {
    endRun();
    // Objects given to `deleteLater` go only when this event is delivered, so it is sent by hand,
    // while the trace is still being heard.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    listeners.dropCallbacks();
    if (test.result()->Failed() && !lines.isEmpty())
        std::cout << "The trace ended with:\n"
                  << lines.last(std::min<qsizetype>(lines.size(), 20)).join('\n').toStdString() << '\n';
}

void allowContentFaults() {
    contentFaultsAllowed = true;
}

const QStringList& tracedLines() {
    return lines;
}

} // namespace velbor
