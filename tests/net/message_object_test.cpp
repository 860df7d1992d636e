#include "net/message_object.h"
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

TEST_F(MessageTable, TheNewestLivingHandlerServesAlone) {
    Owner roleScreen, achievements;
    table.register_msg_func(app, 185, noting("app"));
    table.register_msg_func(roleScreen, 185, noting("role"));
    table.register_msg_func(achievements, 185, noting("achievements"));
    table.register_msg_func(app, 185, nullptr);
    table.message(185, 1);
    table.message(186, 2);
    achievements.dropCallbacks();
    table.message(185, 3);
    roleScreen.dropCallbacks();
    table.message(185, 4);
    table.unregister_msg_func(185);
    table.message(185, 5);
    EXPECT_THAT(calls, ElementsAre("achievements1", "role3", "app4"));
}

TEST_F(MessageTable, AHandlerMayReplaceItself) {
    table.register_msg_func(app, 50, [this, name = QString{"first"}](const Value&) {
        table.register_msg_func(app, 50, noting("second"));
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

    first.reset();
    EXPECT_FALSE(CMsgObject::is_handle_valid(handle));
    const CMsgObject third;
    EXPECT_EQ(CMsgObject::get_instance_by_handle(handle), &third);
    EXPECT_EQ(CMsgObject::get_handle_by_event_target(&app), CMsgObject::noHandle);
}

} // namespace
} // namespace velbor
