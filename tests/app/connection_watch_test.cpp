#include "app/connection_watch.h"
#include "data/role/role_data.h"
#include "net/connection.h"
#include "net/messages.h"
#include "shell/login_end.h"
#include "tests/support/scripted_server.h"
#include "tests/support/stage_rig.h"

#include <optional>

namespace velbor {
namespace {

using namespace CProtocol;

constexpr auto connectionLost = "断线了，请重新登录！";

/// A login whose connection came back, and a server that answers the two questions as it is told.
struct Watch {
    Watch() {
        LoginEnd::get().requested.add(listener, [this] {
            ++endings;
            watch.reset();
        });
        // The first connection comes before the login.
        RoleData::get().id = 0;
        server.connectClient();
        RoleData::get().id = 1003;
        server.hangUp();
        // The next request finds the connection gone, and makes it again.
        sendMessage(MSG_NET_ASK);
        server.settle();
    }

    std::vector<Value> take(int id) {
        std::vector<Value> contents;
        for (const auto& request : server.takeRequests())
            if (request.id == id)
                contents.push_back(request.content);
        return contents;
    }

    void pass(Millis span) {
        for (; span > 0ms; span -= 500ms) {
            Clock::get().advance(500ms);
            server.settle();
            rig.settle();
        }
    }

    StageRig rig;
    ScriptedServer server;
    ConnectionWatch watch;
    Owner listener;
    int endings = 0;
};

TEST(ConnectionWatch, AConnectionMadeAgainAsksWhetherTheSessionStandsAndEndsTheLoginIfNot) {
    struct Case {
        std::optional<const char*> online;
        std::optional<const char*> takenBack;
        int reconnectRequests;
        bool isLost;
    };
    const Case cases[] = {
        {"1", {}, 0, false},
        {R"({"flag": "1"})", {}, 0, false},
        {"0", "1", 1, false},
        {"{}", R"({"flag": 1})", 1, false},
        {"0", "0", 1, true},
        {"0", "{}", 1, true},
        {"0", {}, 3, true},
        {{}, {}, 3, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.online.value_or("no answer") + QString(", ") + each.takenBack.value_or("no answer"));
        Watch line;
        EXPECT_THAT(line.take(C2S_DEBUG_OFFLINE), ElementsAre(json(R"({"uid": 1003})")));
        if (each.online)
            line.server.reply(C2S_DEBUG_OFFLINE, json(*each.online));
        line.pass(1s);
        const auto asked = line.take(C2S_RE_CONNECT);
        if (!asked.empty()) {
            EXPECT_EQ(asked.front(), json(R"({"uid": 1003})"));
            if (each.takenBack)
                line.server.reply(C2S_RE_CONNECT, json(*each.takenBack));
        }
        line.pass(14s);
        EXPECT_EQ(int(asked.size() + line.take(C2S_RE_CONNECT).size()), each.reconnectRequests);
        EXPECT_EQ(line.endings, each.isLost ? 1 : 0);
        EXPECT_EQ(line.rig.alertText(), each.isLost ? connectionLost : "");
    }
}

TEST(ConnectionWatch, AQuestionStandsAcrossTheConnectionsMadeWhileItWaits) {
    Watch line;
    EXPECT_THAT(line.take(C2S_DEBUG_OFFLINE), SizeIs(1));
    std::vector<Value> asked;
    for (int drop = 0; drop < 3; ++drop) {
        line.pass(1s);
        line.server.hangUp();
        sendMessage(MSG_NET_ASK);
        line.server.settle();
        std::ranges::move(line.take(C2S_RE_CONNECT), std::back_inserter(asked));
    }
    // Three seconds after it went out, unanswered, it asks for the role back, however often the line came back.
    EXPECT_THAT(asked, ElementsAre(json(R"({"uid": 1003})")));
    EXPECT_EQ(line.endings, 0);
}

TEST(ConnectionWatch, AConnectionOverWhichTheServerSpeaksHasWorkedAndFiveInARowOverWhichNothingComesEndTheLogin) {
    Watch line;
    const auto dropAndComeBack = [&] {
        line.pass(500ms);
        line.server.hangUp();
        sendMessage(MSG_NET_ASK);
        line.server.settle();
    };
    // A connection lost every half second, twenty times; over each the server answers the question if it was asked,
    // else a heartbeat.
    for (int drop = 0; drop < 20; ++drop) {
        const bool isAsked = !line.take(C2S_DEBUG_OFFLINE).empty();
        line.server.reply(isAsked ? C2S_DEBUG_OFFLINE : GNetCfg::MSG_NET_HEART_BEAT, 1);
        dropAndComeBack();
    }
    EXPECT_EQ(line.endings, 0);
    EXPECT_THAT(line.take(C2S_RE_CONNECT), IsEmpty());

    // Then nothing comes over them: the one just made and four more.
    for (int drop = 0; drop < 3; ++drop)
        dropAndComeBack();
    EXPECT_EQ(line.endings, 0);
    dropAndComeBack();
    EXPECT_EQ(line.endings, 1);
    EXPECT_EQ(line.rig.alertText(), connectionLost);
}

TEST(ConnectionWatch, WhileTheServerCannotBeReachedEachFailedSeriesButTheLastAsksOnceAndThreeEndTheLogin) {
    Watch line;
    line.server.reply(C2S_DEBUG_OFFLINE, 1);
    line.pass(500ms);
    std::vector<int> asked;
    Owner counter;
    GNetIns::get().gm_socket.requested.add(counter, [&](int id, const Value&) {
        if (id == C2S_DEBUG_OFFLINE || id == C2S_RE_CONNECT)
            asked.push_back(id);
    });
    line.server.setListening(false);
    line.server.hangUp();
    sendMessage(MSG_NET_ASK);
    line.pass(5min);
    // Each failed series but the last asks once, and the question unanswered asks for the role back.
    EXPECT_THAT(asked, ElementsAre(C2S_DEBUG_OFFLINE, C2S_RE_CONNECT, C2S_DEBUG_OFFLINE, C2S_RE_CONNECT));
    EXPECT_EQ(line.endings, 1);
}

TEST(ConnectionWatch, AQuestionAskedBeforeTheLoginIsNoReasonToAskForTheRoleWithinIt) {
    for (const std::optional<const char*> online : {std::optional<const char*>{}, {"0"}}) {
        SCOPED_TRACE(online.value_or("no answer"));
        StageRig rig;
        ScriptedServer server;
        ConnectionWatch watch;
        Owner listener;
        int endings = 0;
        LoginEnd::get().requested.add(listener, [&] { ++endings; });
        const auto pass = [&](Millis span) {
            for (; span > 0ms; span -= 500ms) {
                Clock::get().advance(500ms);
                server.settle();
            }
        };
        // On the login screen a series of attempts has failed, and the question goes out.
        RoleData::get().id = 0;
        server.connectClient();
        GNetIns::get().gm_socket.message(GNetCfg::MSG_NET_CLOSED, {});
        server.settle();
        std::vector<Value> asked;
        for (const auto& request : server.takeRequests())
            if (request.id == C2S_DEBUG_OFFLINE)
                asked.push_back(request.content);
        EXPECT_THAT(asked, ElementsAre(json(R"({"uid": 0})")));
        if (online)
            server.reply(C2S_DEBUG_OFFLINE, json(*online));

        // The player enters the game before the question would have timed out.
        RoleData::get().id = 1003;
        pass(12s);
        for (const auto& request : server.takeRequests())
            EXPECT_NE(request.id, C2S_RE_CONNECT);
        EXPECT_EQ(endings, 0);
        EXPECT_EQ(rig.alertText(), "");
    }
}

TEST(ConnectionWatch, AskedToTakeThePlayerBackItAsksThreeTimesAndIsStoppedOnlyByAYes) {
    StageRig rig;
    CSocket& socket = GNetIns::get().gm_socket;
    Owner listener;
    int requests = 0;
    socket.requested.add(listener, [&](int id, const Value&) { requests += id == C2S_RE_CONNECT; });
    ConnectionWatch watch;
    LoginEnd::get().requested.add(listener, [&] { watch.reset(); });

    watch.startReconnecting();
    rig.wait(4s);
    socket.message(C2S_RE_CONNECT, 1);
    rig.wait(10s);
    EXPECT_EQ(std::exchange(requests, 0), 2);
    EXPECT_EQ(rig.alertText(), "");

    // An answer that nothing asked for changes nothing; an unanswered sequence gives up after its third request.
    socket.message(C2S_RE_CONNECT, 0);
    watch.startReconnecting();
    rig.wait(20s);
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(rig.alertText(), connectionLost);
}

} // namespace
} // namespace velbor
