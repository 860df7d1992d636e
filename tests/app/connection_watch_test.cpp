#include "app/connection_watch.h"
#include "net/connection.h"
#include "net/messages.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

TEST(ConnectionWatch, AsksThreeTimesToBeTakenBackUnlessTheServerAnswers) {
    StageRig rig;
    CSocket& socket = GNetIns::get().gm_socket;
    Owner listener;
    int requests = 0;
    socket.requested.add(listener, [&](int id, const Value&) { requests += id == CProtocol::C2S_RE_CONNECT; });
    ConnectionWatch watch;

    watch.startReconnecting();
    rig.wait(7s);
    socket.message(CProtocol::C2S_RE_CONNECT, Value::object());
    rig.wait(10s);
    EXPECT_EQ(std::exchange(requests, 0), 2);
    EXPECT_EQ(rig.alertText(), "");

    watch.startReconnecting();
    rig.wait(20s);
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(rig.alertText(), "断线了，请重新登录！");
}

} // namespace
} // namespace velbor
