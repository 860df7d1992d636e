/*
 * Checks how message handlers, object handles and millisecond timers live and end. The fixture
 * sends numbered messages through a CMsgObject and compares the order in which handlers wrote into
 * one list. The timer test has no fixture: it starts timers through GMsgCom and moves Clock by
 * hand, so the expected calls follow from plain arithmetic.
 */
#include "core/clock.h"
#include "net/message_object.h"
#include "net/ms_timer.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

struct MessageTable : testing::Test {
    MessageHandler noting(const QString& name) {
        return [this, name](const Value& content) { calls << name + content.toString(); };
    }

    CMsgObject table;
    Owner app;
    QStringList calls;
};

TEST_F(MessageTable, ALaterHandlerReplacesTheEarlierForGood) {
    Owner roleScreen, achievements;
    table.register_msg_func(app, 185, noting("app"));
    table.register_msg_func(roleScreen, 185, noting("role"));
    table.register_msg_func(achievements, 185, noting("achievements"));
    // An empty handler from an owner whose own handler was already replaced must not remove the
    // current one.
    table.register_msg_func(app, 185, nullptr);
    table.message(185, 1);
    table.message(186, 2);
    // The replaced handlers do not come back when the one that took their place ends: the id then has none.
    achievements.dropCallbacks();
    table.message(185, 3);
    table.register_msg_func(roleScreen, 185, noting("role"));
    table.message(185, 4);
    table.unregister_msg_func(185);
    table.message(185, 5);
    EXPECT_THAT(calls, ElementsAre("achievements1", "role4"));
}

TEST_F(MessageTable, AHandlerMayReplaceItself) {
    table.register_msg_func(app, 50, [this, name = QString{"first"}](const Value&) {
        table.register_msg_func(app, 50, noting("second"));
        // name is read after the replacement, so the running handler and its captures must outlive
        // its own removal from the table.
        calls << name;
    });
    table.message(50);
    table.message(50);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(MessageTable, TheCatchAllSeesEveryMessageFirst) {
    table.register_msg_func(app, 1, noting("handler"));
    table.set_msg_callback(app, [this](int id, const Value&) { calls << QString::number(id); });
    table.message(1);
    table.message(2);
    EXPECT_THAT(calls, ElementsAre("1", "handler", "2"));
}

TEST_F(MessageTable, AFreedHandleGoesToTheNextObject) {
    std::optional<CMsgObject> first{std::in_place};
    const CMsgObject second;
    const int handle = first->get_handle();
    first->map_event_target(&app);
    EXPECT_EQ(CMsgObject::get_handle_by_event_target(&app), handle);

    // second keeps its own handle, so third must get the freed one; the mapping of &app has to go
    // too, or it would lead to third.
    first.reset();
    EXPECT_FALSE(CMsgObject::is_handle_valid(handle));
    const CMsgObject third;
    EXPECT_EQ(CMsgObject::get_instance_by_handle(handle), &third);
    EXPECT_EQ(CMsgObject::get_handle_by_event_target(&app), CMsgObject::noHandle);

    // Letting an object go frees its handle as its end does, and it hears nothing more.
    std::optional<CMsgObject> fourth{std::in_place};
    const int fourthHandle = fourth->get_handle();
    fourth->register_msg_func(app, 1, [this](const Value&) { calls << "fourth"; });
    fourth->map_event_target(&app);
    fourth->_del();
    fourth->message(1);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(CMsgObject::is_handle_valid(fourthHandle));
    EXPECT_EQ(CMsgObject::get_handle_by_event_target(&app), CMsgObject::noHandle);
    const CMsgObject fifth;
    EXPECT_EQ(fifth.get_handle(), fourthHandle);
    // The handle now belongs to fifth, so ending the already released fourth must not free it a
    // second time.
    fourth.reset();
    EXPECT_EQ(CMsgObject::get_instance_by_handle(fourthHandle), &fifth);
}

TEST(MsTimer, CallsSoManyTimesOneIntervalApartOrUntilCleared) {
    QStringList calls;
    const auto noting = [&](const QString& name) { return [&calls, name] { calls << name; }; };
    const int once = GMsgCom::set_ms_timer(1000, 1, noting("once"));
    const int thrice = GMsgCom::set_ms_timer(400, 3, noting("thrice"));
    const int endless = GMsgCom::set_ms_timer(700, 0, noting("endless"));
    // The callback captures this variable by reference and runs when the clock is advanced, after
    // the id has been assigned.
    int selfClearing = -1;
    selfClearing = GMsgCom::set_ms_timer(300, 0, [&] {
        calls << "self";
        GMsgCom::clear_ms_timer(selfClearing);
    });
    // Started without a callback: it runs out at 250 ms and leaves nothing in the list.
    GMsgCom::set_ms_timer(250, 1);
    // Inside its last call a counted timer has stopped already; inside the others it still runs.
    int twice = -1;
    twice = GMsgCom::set_ms_timer(180, 2, [&] { calls << (GMsgCom::is_ms_timer_running(twice) ? "runs" : "stopped"); });
    GMsgCom::set_ms_timer(
        500, 1, [&](const Value& parameters) { calls << parameters.toString(); }, Value{"with parameters"});

    // Due times up to 999 ms are 180, 300, 360, 400, 500, 700 and 800, in the order expected; 1000
    // lies just outside.
    Clock::get().advance(999ms);
    EXPECT_THAT(calls, ElementsAre("runs", "self", "stopped", "thrice", "with parameters", "endless", "thrice"));
    calls.clear();
    Clock::get().advance(1ms);
    EXPECT_THAT(calls, ElementsAre("once"));
    EXPECT_FALSE(GMsgCom::is_ms_timer_running(once));
    EXPECT_TRUE(GMsgCom::is_ms_timer_running(thrice));

    Clock::get().advance(5s);
    // From 1000 to 6000 ms, thrice has just its third call left, at 1200, while endless comes at
    // 1400, 2100 and so on to 5600, seven times.
    EXPECT_EQ(calls.count("thrice"), 1);
    EXPECT_EQ(calls.count("endless"), 7);
    EXPECT_EQ(calls.count("self"), 0);
    GMsgCom::clear_ms_timer(endless);
    GMsgCom::clear_ms_timer(once);
    GMsgCom::clear_ms_timer(-1);
    calls.clear();
    Clock::get().advance(5s);
    EXPECT_THAT(calls, IsEmpty());
    // No due time left means that even the endless timer was taken off the clock, not just
    // silenced.
    EXPECT_FALSE(Clock::get().nextDue());
}

} // namespace
} // namespace velbor
