/*
 * Drives the shared Clock by hand and checks when callbacks run, and how Timer, Signal and
 * PerLogin objects end. Callbacks belong to an Owner and go with it, so each test keeps its own
 * Owner. Time moves when a test calls advance or advanceFrames, or changes the real time that the
 * clock follows and then advances. The last test counts on a clock that starts at zero.
 */
#include "core/timer.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

TEST(Clock, RunsWhatFallsDueInOrderAtSixtyFramesASecond) {
    Owner owner;
    QStringList log;
    int frames = 0;
    auto& clock = Clock::get();
    clock.eachFrame(owner, [&] { ++frames; });
    clock.every(owner, 400ms, [&] { log << "tick"; });
    clock.after(owner, 500ms, [&] { log << "late"; });
    clock.soon(owner, [&] { log << "soon"; });
    // Even a callback for "soon" waits for the clock to advance.
    EXPECT_THAT(log, IsEmpty());

    clock.advance(1s);
    // They fall due at 0, 400, 500 and 800 ms; the next tick, at 1200 ms, lies beyond the second.
    EXPECT_THAT(log, ElementsAre("soon", "tick", "late", "tick"));
    EXPECT_EQ(frames, 60);
    clock.advanceFrames(7);
    EXPECT_EQ(frames, 67);

    owner.dropCallbacks();
    EXPECT_FALSE(clock.nextDue());
}

struct ClockInRealTime : testing::Test {
    ClockInRealTime() {
        clock.follow([this] { return realTime; }, {});
    }
    // The clock outlives the fixture and its time source captures this, so it must be taken away
    // again.
    ~ClockInRealTime() override { clock.follow({}, {}); }

    Clock& clock = Clock::get();
    Millis realTime = 0ms;
    Owner owner;
};

TEST_F(ClockInRealTime, ALongChainOfTasksBreaksOffAndGoesOnInTheNextTurn) {
    std::vector<int> done;
    for (int task = 0; task < 3; ++task)
        clock.soon(owner, [&, task] {
            realTime += 20ms;
            done.push_back(task);
        });
    clock.advance(0ms);
    // Each task takes 20 ms of real time. The clock goes on after 20 ms and breaks off at 40 ms,
    // so the third task is left over.
    EXPECT_THAT(done, ElementsAre(0, 1));
    // The fallback to the maximum makes this fail if the leftover task was lost.
    EXPECT_LE(clock.nextDue().value_or(Millis::max()), clock.now());
    clock.advance(0ms);
    EXPECT_THAT(done, ElementsAre(0, 1, 2));
}

TEST_F(ClockInRealTime, AfterASleepTimersCatchUpButWhatTheyStartGetsItsFullTime) {
    int ticks = 0;
    int frames = 0;
    bool hasTimedOut = false;
    clock.every(owner, 1s, [&] { ++ticks; });
    clock.eachFrame(owner, [&] { ++frames; });
    // Falls due during the catch-up, when the real time is already 600 s. The inner second counts
    // from there, not from 39 s, so it needs one more real second.
    clock.after(owner, 39s, [&] { clock.after(owner, 1s, [&] { hasTimedOut = true; }); });
    realTime = 600s;
    clock.advance(0ms);
    EXPECT_EQ(ticks, 600);
    // Frames are not made up in full: 120 are two seconds' worth, not 600.
    EXPECT_EQ(frames, 120);
    EXPECT_FALSE(hasTimedOut);
    realTime += 1s;
    clock.advance(0ms);
    EXPECT_TRUE(hasTimedOut);
}

TEST(Timer, StartKeepsTheDeadlineAndATaskMayDestroyItsTimer) {
    Owner owner;
    int firings = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(owner, 1s, [&] {
        // The counter is reached through the callback's own capture after this, so the callback
        // must outlive its timer.
        timer.reset();
        ++firings;
    });
    timer->start();
    Clock::get().advance(600ms);
    // Does not restart the running timer: it still fires at 1000 ms, not at 1600 ms.
    timer->start();
    Clock::get().advance(400ms);
    EXPECT_EQ(firings, 1);
    EXPECT_FALSE(Clock::get().nextDue());
}

TEST(Signal, AListenerEndsWithItsOwnerEvenDuringADispatch) {
    Signal<int> signal;
    Owner first;
    auto second = std::make_unique<Owner>();
    std::vector<int> heard;
    // Runs once although it dispatches again from within, and destroys the second owner before its
    // listener has had a turn. So neither the value 1 nor the 2 adds a -1.
    signal.addOnce(first, [&](int value) {
        heard.push_back(value);
        second.reset();
        signal.dispatch(value + 1);
    });
    signal.add(*second, [&](int) { heard.push_back(-1); });
    signal.dispatch(1);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST(PerLogin, TheEndOfALoginDropsGameDataAndKeepsServices) {
    struct Purse : PerLogin<Purse> {
        int gold = 5;
    };
    Purse::get().gold = 99;
    Clock::get().advance(1s);
    endLogin();
    EXPECT_EQ(Purse::get().gold, 5);
    EXPECT_EQ(Clock::get().now(), 1s);
}

} // namespace
} // namespace velbor
