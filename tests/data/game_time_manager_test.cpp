/*
 * Drives the shared server clock by advancing a fake timer and records what it pushes to a
 * registered display. A display is shown the time once on registering and then at whole-minute
 * steps, counted from the server's time or, until that is known, from the device's.
 */
#include "data/game_time_manager.h"

#include "tests/support/testing.h"

namespace velbor {
namespace {

// One object serves as both arguments of registerComp: the Owner that bounds the registration and
// the receiver of the times.
struct Display : Owner, IServerTime {
    void updateServerTime(int hour, int minute, int second) override {
        shown.append(QTime{hour, minute, second}.toString());
    }
    QStringList shown;
};

const QDateTime loginTime{QDate{2026, 1, 9}, QTime{12, 58, 20}};

TEST(GameTimeManager, MovesInWholeMinutesFromTheServersTime) {
    auto& clock = GameTimeManager::get();
    clock.initServerTimer(loginTime.toSecsSinceEpoch());
    Display display;
    clock.registerComp(display, display);
    // Registering again must neither show the time again nor double later updates, so the list
    // below holds three entries and not more.
    clock.registerComp(display, display);
    // 150 seconds hold two whole minutes; the other 30 show nowhere, so the clock reads login plus
    // 120 seconds.
    Clock::get().advance(150s);
    EXPECT_THAT(display.shown, ElementsAre("12:58:20", "12:59:20", "13:00:20"));
    EXPECT_EQ(clock.getCurrentTime(), loginTime.addSecs(120));
}

TEST(GameTimeManager, ShowsTheDevicesTimeUntilTheServersIsKnown) {
    auto& clock = GameTimeManager::get();
    Display display;
    clock.registerComp(display, display);
    // A number too large for a date is ignored, and the device's time runs on. The valid time set
    // later isn't shown at once either: 12:58:20 is missing from the list, and the display first
    // hears 12:59:20 a minute on.
    clock.initServerTimer(1e300);
    Clock::get().advance(90s);
    clock.initServerTimer(loginTime.toSecsSinceEpoch());
    Clock::get().advance(60s);
    EXPECT_THAT(display.shown, ElementsAre("10:00:00", "10:01:00", "12:59:20"));
}

TEST(GameTimeManager, ForgetsADisplayWhoseOwnerHasEnded) {
    Display display;
    GameTimeManager::get().registerComp(display, display);
    display.dropCallbacks();
    Clock::get().advance(60s);
    // The one entry is the showing made on registering.
    EXPECT_THAT(display.shown, SizeIs(1));
}

} // namespace
} // namespace velbor
