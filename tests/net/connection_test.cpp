/*
 * Checks the client's socket against a scripted server: framing, splitting of the incoming stream,
 * cookies, heartbeats, reconnecting and the queue of unsent requests. The fixture logs the ids the
 * client dispatches, while the server keeps what it received. Time moves only as the tests advance
 * the clock, so limits are checked to the millisecond. In the server's takes, takeAll includes
 * heartbeats, while takeRequests and takeIds leave them out.
 */
#include "net/connection.h"
#include "tests/support/scripted_server.h"
#include "tests/support/testing.h"

#include <stdexcept>

namespace velbor {
namespace {

using namespace GNetCfg;
using Request = ScriptedServer::Request;
using testing::Field;

auto hasId(int id) {
    return Field(&Request::id, id);
}

// The client is the process-wide socket, not one built for the test. Its callback is tied to
// screen and records ids in order, including notices the client raises itself.
struct Connection : testing::Test {
    Connection() {
        client.set_msg_callback(screen, [this](int id, const Value&) { dispatched.push_back(id); });
    }

    // Advances the clock first, so that what fell due in that time reaches the server when it
    // settles.
    void pass(Millis time) {
        Clock::get().advance(time);
        server.settle();
    }

    ScriptedServer server;
    CSocket& client = GNetIns::get().gm_socket;
    Owner screen;
    std::vector<int> dispatched;
};

TEST_F(Connection, FramesAndEscapesRequestsButNotHeartbeats) {
    server.connectClient();
    // The first two bytes hold the length, low byte first, and count themselves: 39 bytes of JSON
    // and 2 make 41, or 0x29.
    EXPECT_THAT(server.takeAll(),
        ElementsAre(Field(&Request::frame, QByteArray("\x29\0", 2) + R"({"cookie":{},"msg_id":302,"content":{}})")));

    server.reply(17, nullptr, json(R"({"k":"中"})"));
    sendMessage(512, "éā中😀");
    pass(30s);
    const auto sent = server.takeAll();
    ASSERT_THAT(sent, SizeIs(2));
    // Characters above U+00FF are escaped, the emoji as a surrogate pair, while é stays as two
    // bytes of UTF-8. The heartbeat below carries the same cookie unescaped.
    EXPECT_EQ(sent[0].frame,
        QByteArray("\x4f\0", 2) + R"({"cookie":{"k":"\u4e2d"},"msg_id":512,"content":"é\u0101\u4e2d\ud83d\ude00"})");
    EXPECT_EQ(sent[1].frame, QByteArray("\x32\0", 2) + R"({"cookie":{"k":"中"},"msg_id":302,"content":{}})");
}

TEST_F(Connection, RefusesARequestThatNoFrameHolds) {
    // The length field ends at 0xffff. The empty envelope takes 39 bytes and the field 2, which
    // leaves 65494 for the text; one more x is refused, connected or not.
    const QString longest(0xffff - 2 - std::string_view{R"({"cookie":{},"msg_id":304,"content":""})"}.size(), 'x');
    sendMessage(304, longest + 'x');
    server.connectClient();
    sendMessage(304, longest + 'x');
    sendMessage(304, longest);

    const auto sent = server.takeRequests();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_TRUE(sent[0].frame.startsWith("\xff\xff"));
    EXPECT_THAT(tracedLines(), ElementsAre(HasText("too long"), HasText("too long")));
}

TEST_F(Connection, DispatchesInOrderWhereverTheStreamIsSplit) {
    // The first content holds the closing characters of a record, and the last record has its id
    // behind the content and as a string. The splits also fall inside the three bytes of 好.
    const QByteArray stream = R"~(({"msg_id":512,"content":"好:})"})({"msg_id":302})({"content":"!","msg_id":"512"}))~";
    QString heard;
    onMessage(screen, 512, [&](const Value& content) { heard += content.toString(); });
    server.connectClient();
    for (qsizetype split = 1; split < stream.size(); ++split) {
        server.sendBytes(stream.first(split));
        server.sendBytes(stream.sliced(split));
        ASSERT_EQ(std::exchange(heard, {}), "好:})!") << split;
    }
    EXPECT_THAT(dispatched, Not(Contains(MSG_NET_HEART_BEAT)));
}

TEST_F(Connection, MergesEveryCookieBeforeTheHandlerRuns) {
    // The request is sent from within the handler, so it shows which cookie was in place by then:
    // b is already 2. The record whose cookie is an array changes nothing.
    onMessage(screen, 17, [](const Value&) { sendMessage(131); });
    server.connectClient();
    server.reply(MSG_NET_HEART_BEAT, nullptr, json(R"({"a":1,"b":1})"));
    server.reply(9999, nullptr, json(R"({"c":[1]})"));
    server.reply(9999, nullptr, json("[7]"));
    server.reply(17, nullptr, json(R"({"b":2})"));
    EXPECT_THAT(server.takeRequests(), ElementsAre(Field(&Request::cookie, json(R"({"a":1,"b":2,"c":[1]})"))));
}

TEST_F(Connection, TakesNoneOfItsOwnNoticesFromTheServer) {
    server.connectClient();
    // Drops the notice of connecting, which the client raised itself, so that only ids from the
    // server are counted.
    dispatched.clear();
    for (const int id : {MSG_NET_CONNECTED, MSG_NET_CLOSED, MSG_NET_SECURITY_ERROR})
        server.reply(id, nullptr, json(R"({"k":1})"));
    server.reply(MSG_NET_HEART_BEAT, nullptr);
    server.reply(223, 1);
    EXPECT_THAT(dispatched, ElementsAre(223));
    EXPECT_THAT(tracedLines(), ElementsAre(HasText("own id 300"), HasText("own id 301"), HasText("own id 303")));
    // The cookie is the server's to set, whatever the record.
    EXPECT_EQ(GNetIns::get().cookie["k"], 1);
}

// The exception is caught and traced for its own record, and reading goes on with the next one.
TEST_F(Connection, AFailingHandlerDoesNotCostTheRecordsBehindIt) {
    onMessage(screen, 1, [](const Value&) { throw std::out_of_range{"no such hero"}; });
    server.connectClient();
    server.sendBytes(R"~(({"msg_id":1})({"msg_id":2}))~");
    EXPECT_THAT(dispatched, ElementsAre(MSG_NET_CONNECTED, 1, 2));
    EXPECT_THAT(tracedLines(), ElementsAre(HasText("no such hero")));
}

// Record 2 was complete, so it is still dispatched before the new connection is announced. The
// half of record 3 must go, or the bytes of record 4 would be read as its continuation.
TEST_F(Connection, AHandlerMayReconnectAndHalfARecordIsThenForgotten) {
    onMessage(screen, 1, [this](const Value&) { client.connect({}, server.port()); });
    server.connectClient();
    server.sendBytes(R"~(({"msg_id":1})({"msg_id":2})({"msg_id":3,"content":")~");
    server.reply(4, nullptr);
    EXPECT_THAT(dispatched, ElementsAre(MSG_NET_CONNECTED, 1, 2, MSG_NET_CONNECTED, 4));
    EXPECT_THAT(tracedLines(), IsEmpty());
}

TEST_F(Connection, AnEndlessRecordCostsTheConnection) {
    server.connectClient();
    // Padded to exactly the longest record, which is still tolerated; the single byte after it
    // makes the client drop the connection and connect anew.
    server.sendBytes(QByteArray{R"(({"content":")"}.leftJustified(CSocket::longestRecord, 'x'));
    EXPECT_EQ(server.connectionCount(), 1);
    server.sendBytes("x");
    server.reply(4, nullptr);
    EXPECT_THAT(dispatched, ElementsAre(MSG_NET_CONNECTED, MSG_NET_CONNECTED, 4));
}

TEST_F(Connection, GivesUpAfterFourAttemptsUntilTheNextRequest) {
    server.setListening(false);
    server.connectClient();
    pass(2500ms);
    // Asking again for the same port does not restart the cycle: the notice comes 2500 + 1499 + 1
    // = 4000 ms after the first call.
    server.connectClient();
    sendMessage(98);
    pass(1499ms);
    EXPECT_THAT(dispatched, IsEmpty());
    pass(1ms);
    EXPECT_THAT(dispatched, ElementsAre(MSG_NET_CLOSED));

    server.setListening(true);
    // After giving up, the client does not try again by itself, even with 98 waiting. The next
    // request connects, and 98 goes out ahead of it.
    pass(60s);
    EXPECT_EQ(server.connectionCount(), 0);
    sendMessage(99);
    EXPECT_THAT(server.takeIds(), ElementsAre(98, 99));
}

TEST_F(Connection, ALetGoConnectionIsQuietForGood) {
    server.connectClient();
    server.hangUp();
    sendMessage(98);
    server.takeAll();
    client._del();
    pass(90s);
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(client.isConnecting());
    EXPECT_THAT(server.takeAll(), IsEmpty()) << "neither the waiting request nor a heartbeat";
}

// The last attempt of a cycle comes 3000 ms after its start. Had the old cycle gone on, it would
// have given up 1500 ms after the second call, and a closing notice would show.
TEST_F(Connection, AnotherPortStartsTheCycleOverAndItsLastAttemptStillCounts) {
    server.setListening(false);
    client.connect("127.0.0.1", 1);
    pass(2500ms);
    server.connectClient();
    pass(2999ms);
    server.setListening(true);
    pass(1ms);
    EXPECT_THAT(dispatched, ElementsAre(MSG_NET_CONNECTED));
}

TEST_F(Connection, OnlyHeartbeatAnswersPutOffTheReplyTimeout) {
    server.connectClient();
    pass(30s);
    EXPECT_THAT(server.takeAll(), ElementsAre(hasId(MSG_NET_HEART_BEAT), hasId(MSG_NET_HEART_BEAT)));
    server.reply(MSG_NET_HEART_BEAT, Value::object());
    pass(38'999ms);
    // Arrives 1 ms before the limit, 39 s after the last heartbeat answer. If ordinary replies
    // counted, the reconnect would not follow on the next line.
    server.reply(85, Value::object());
    EXPECT_EQ(server.connectionCount(), 1);
    pass(1ms);
    EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(Connection, AHangUpIsNoticedByTheNextRequestWhichIsReplayed) {
    server.connectClient();
    server.reply(17, nullptr, json(R"({"k":1})"));
    server.takeAll();
    server.hangUp();
    // The failed heartbeat is only traced; it does not reconnect.
    pass(30s);
    EXPECT_THAT(tracedLines(), ElementsAre("心跳出错了!!!"));
    EXPECT_EQ(server.connectionCount(), 1);

    onMessage(screen, MSG_NET_CONNECTED, [](const Value&) { sendMessage(3); });
    sendMessage(1);
    sendMessage(2);
    const auto sent = server.takeAll();
    // Waiting requests go out before the one sent by the handler of the connecting notice.
    EXPECT_THAT(sent, ElementsAre(hasId(MSG_NET_HEART_BEAT), hasId(1), hasId(2), hasId(3)));
    EXPECT_THAT(sent, Each(Field(&Request::cookie, json(R"({"k":1})"))));

    // The handler sends 3 again on this connection, but 1 and 2 have left the queue.
    server.connectClient();
    EXPECT_THAT(server.takeIds(), ElementsAre(3));
}

TEST_F(Connection, UnsentRequestsKeepTheirCookieAndExpireAfterFiveMinutesAndSayWhichWentOut) {
    sendMessage(1);
    pass(1s);
    sendMessage(2);
    GNetIns::get().cookie.set("k", 1);
    // Request 1 is now 300 s old and lapses, while request 2 is 299 s old and goes out with the
    // empty cookie it was made with.
    pass(299s);
    EXPECT_THAT(dispatched, IsEmpty());
    server.connectClient();
    EXPECT_THAT(server.takeRequests(), ElementsAre(AllOf(hasId(2), Field(&Request::cookie, Value::object()))));
    // What waits for an answer asks again for the one that lapsed, and not for the one that went out.
    EXPECT_FALSE(client.wentOutAsItWasMade(1));
    EXPECT_TRUE(client.wentOutAsItWasMade(2));
    // Nothing waited for the connection made after it.
    server.hangUp();
    server.connectClient();
    EXPECT_FALSE(client.wentOutAsItWasMade(2));
}

// Forgetting the login empties both the queue and the cookie, so just a bare heartbeat is left to
// send.
TEST_F(Connection, NothingOfAForgottenLoginGoesOut) {
    GNetIns::get().cookie.set("k", 1);
    sendMessage(1);
    GNetIns::get().forgetLogin();
    server.connectClient();
    EXPECT_THAT(server.takeAll(), ElementsAre(AllOf(hasId(MSG_NET_HEART_BEAT), Field(&Request::cookie, json("{}")))));
}

} // namespace
} // namespace velbor
