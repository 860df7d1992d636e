/*
 * Tests the sandbox's game server and account server over real local sockets. A ticket is fetched
 * by HTTP from the account server and then spent in a login message on the game connection. A bare
 * client checks framing, sessions, pushes and held replies, and one test uses the game's own
 * socket instead. Both sides work through events, so settle() has to run between sending something
 * and looking at its result.
 */
#include "net/connection.h"
#include "sandbox/feature.h"
#include "sandbox/sandbox.h"
#include "tests/support/testing.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QUrlQuery>

namespace velbor::sandbox {
namespace {

/// The least that speaks the protocol, cutting records at the first "})".
class BareClient {
public:
    explicit BareClient(Sandbox& sandbox) : sandbox(sandbox) { connect(); }

    // Kept apart from the constructor because ASSERT_TRUE returns from its function and cannot be
    // used in a constructor. Calling it again reconnects under the same cookie, and so keeps the
    // session.
    void connect() {
        socket.abort();
        socket.connectToHost(QHostAddress::LocalHost, sandbox.server.port());
        ASSERT_TRUE(socket.waitForConnected());
        // Without this the system may hold back small writes and join the two pieces that send()
        // means to keep apart.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }

    /// Sends a request in two pieces, and gives the content of the reply under its id.
    Value send(int id, const Value& content = Value::object()) {
        const QByteArray text = Value::object({{"cookie", cookie}, {"msg_id", id}, {"content", content}}).toJson();
        // The length counts its own two bytes. A text of 300 bytes gives 302, sent as 0x2e and
        // then 0x01, so a request has to stay below 64 KB.
        const auto length = text.size() + 2;
        // Only half of the length goes out at first. Settling lets the server meet an incomplete
        // header, which it must keep until the rest comes.
        socket.write(QByteArray(1, static_cast<char>(length & 0xff)));
        sandbox.settle();
        socket.write(static_cast<char>(length >> 8) + text);
        // The map makes an empty Value when no reply came under the id, which is how tests notice
        // silence.
        return receive()[id];
    }

    /// The last content under each id that has come since the last call.
    std::map<int, Value> receive() {
        sandbox.settle();
        heard.clear();
        for (QByteArray stream = socket.readAll(); stream.contains("})");) {
            const auto end = stream.indexOf("})");
            // Skips the opening parenthesis and keeps the closing brace: in ({"a":1}) the mark is
            // found at 7, and seven bytes from 1 give {"a":1}.
            const Value record = json(stream.sliced(1, end).toStdString());
            stream.remove(0, end + 2);
            // Records without a cookie leave the old one in use; it goes out with the next request
            // and carries the session.
            if (record.has("cookie"))
                cookie = record["cookie"];
            heard[record["msg_id"].toInt()] = record["content"];
        }
        return heard;
    }

    // Kept after send() returns, so that a test can look at pushes that came along with the reply.
    // The next send() or receive() empties it.
    std::map<int, Value> heard;

private:
    Sandbox& sandbox;
    QTcpSocket socket;
    Value cookie = Value::object();
};

struct SandboxServers : testing::Test {
    void SetUp() override { ASSERT_TRUE(sandbox.listen()); }

    QUrlQuery post(const QString& query, const QString& body = {}) {
        QNetworkRequest request{QUrl{sandbox.accounts.address() + query}};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = network.post(request, body.toUtf8());
        // Runs events until the reply is finished, which makes the asynchronous post look like a
        // plain call.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return QUrlQuery{QString{reply->readAll()}};
    }

    Value ticketOf(Account account) {
        const QUrlQuery reply = post("?A=kelvoapi_login&sid=" + sessionIdOf(account));
        Value ticket;
        // The reply names its fields like data[uid], with the brackets percent-encoded.
        for (const QString name : {"uid", "sid", "key", "t"})
            ticket.set(name, reply.queryItemValue("data%5B" + name + "%5D"));
        return ticket;
    }

    Sandbox sandbox;
    QNetworkAccessManager network;
};

TEST_F(SandboxServers, LoginNeedsATicketAndASecondOneThrowsTheFirstOut) {
    BareClient first{sandbox};
    EXPECT_EQ(first.send(17, ticketOf(Account::invented)), -1);
    // Changing the time in an otherwise good ticket spoils it.
    EXPECT_EQ(first.send(17, ticketOf(Account::veteran).set("t", 1))["flag"], 100);
    const Value record = first.send(17, ticketOf(Account::veteran));
    EXPECT_EQ(record["flag"], 1);
    EXPECT_EQ(record["att"]["JX"], sandbox.player(Account::veteran).rank);

    BareClient second{sandbox};
    EXPECT_EQ(second.send(17, ticketOf(Account::veteran))["flag"], 1);
    // The newer login wins: the older connection is told so.
    EXPECT_TRUE(first.receive().contains(CProtocol::MSG_NET_KICKED));
    EXPECT_EQ(first.send(223), 0);
}

TEST_F(SandboxServers, ARequestFromASessionItDoesNotKnowIsThrownOut) {
    // As after a restart: a connection that never logged in here asks as if it had.
    BareClient stranger{sandbox};
    for (const int id : {CProtocol::MSG_NET_ASK, CProtocol::MSG_NET_OPEN_ZUOFAN}) {
        stranger.send(id);
        EXPECT_THAT(stranger.heard, ElementsAre(testing::Pair(CProtocol::MSG_NET_KICKED, Value::object()))) << id;
    }
    // These two are answered with 0 instead of a kick, even without a session; after the login
    // below, the reconnect gives 1.
    EXPECT_EQ(stranger.send(CProtocol::C2S_DEBUG_OFFLINE, Value::object({{"uid", 1003}})), 0);
    EXPECT_EQ(stranger.send(CProtocol::C2S_RE_CONNECT, Value::object({{"uid", 1003}})), 0);
    EXPECT_FALSE(stranger.heard.contains(CProtocol::MSG_NET_KICKED));
    EXPECT_TRUE(stranger.send(GNetCfg::MSG_NET_HEART_BEAT).isPresent());

    stranger.send(17, ticketOf(Account::veteran));
    EXPECT_EQ(stranger.send(CProtocol::C2S_RE_CONNECT, Value::object({{"uid", 1003}})), 1);
    stranger.send(CProtocol::MSG_NET_OPEN_ZUOFAN);
    EXPECT_FALSE(stranger.heard.contains(CProtocol::MSG_NET_KICKED));
}

TEST_F(SandboxServers, TheNewcomerCreatesOneRoleUnderAFreeName) {
    BareClient client{sandbox};
    // Flag 2 means that the account has no role yet; the login at the end of the test finds the
    // created one.
    EXPECT_EQ(client.send(17, ticketOf(Account::newcomer))["flag"], 2);
    const auto create = [&](const QString& name) {
        return client.send(20, Value::object({{"username", name}, {"shape", 2}}))["flag"];
    };
    // Tries an empty name, one with a space and one of five characters, among others.
    for (const char* name : {"", "a b", "一二三四五", "赵铁军"})
        EXPECT_EQ(create(name), 100) << name;
    EXPECT_EQ(create("小雨"), 1);
    // Refused because the account already has its role from the line above.
    EXPECT_EQ(create("大雨"), 100);
    EXPECT_EQ(client.send(17, ticketOf(Account::newcomer))["name"], "小雨");
}

TEST_F(SandboxServers, PushesWaitForTheMainScreenAndOutliveACutConnection) {
    BareClient client{sandbox};
    client.send(17, ticketOf(Account::member));
    Player& player = sandbox.player(Account::member);
    // The text holds the mark at which the client cuts records, so the server must send it in a
    // form where those two characters do not stand together.
    tell(player, "a})b");
    EXPECT_FALSE(client.receive().contains(86));
    // Message 92 reports the main screen and releases the pushes held until then.
    client.send(92);
    EXPECT_EQ(client.heard[86]["msg"], "a})b");

    sandbox.server.cutConnections();
    sandbox.settle();
    EXPECT_FALSE(player.online);
    // Granted while the player is offline; the new gold must arrive after the reconnection, which
    // needs no second login.
    grant(player, {.gold = 5});
    client.connect();
    EXPECT_TRUE(client.send(302).isPresent());
    EXPECT_EQ(client.heard[85]["YY"], player.gold);
    EXPECT_TRUE(player.online);
}

TEST_F(SandboxServers, TheGameConnectionKeepsItsSessionAcrossAReconnection) {
    CSocket& socket = GNetIns::get().gm_socket;
    const auto isInStep = [&] { return sandbox.server.isInStepWith(socket.traffic().sent, socket.traffic().received); };
    socket.connect("127.0.0.1", sandbox.server.port());
    socket.send_data(17, ticketOf(Account::veteran));
    sandbox.settle();
    EXPECT_TRUE(isInStep());

    sandbox.server.cutConnections();
    sandbox.settle();
    socket.send_data(92, Value::object());
    // The message counts differ until settling lets the socket reconnect and deliver what was sent
    // after the cut.
    EXPECT_FALSE(isInStep());
    sandbox.settle();
    EXPECT_TRUE(isInStep());
    // Nobody logged in again, so message 92 can only have reached the player through the session
    // kept from before.
    EXPECT_EQ(sandbox.player(Account::veteran).phase(), Player::Phase::playing);
}

TEST_F(SandboxServers, AMutedRequestIsAnsweredLate) {
    BareClient client{sandbox};
    // A muted request is still taken and logged; only its answer is held until release().
    sandbox.server.mute(19);
    EXPECT_FALSE(client.send(19, json(R"({"username": "anna"})")).isPresent());
    EXPECT_THAT(sandbox.requestIds(), ElementsAre(19));
    sandbox.server.release(19);
    EXPECT_EQ(client.receive()[19], "1");
    EXPECT_EQ(client.send(19, json(R"({"username": "anna"})")), "0");
    sandbox.server.answerWith(19, 7);
    EXPECT_EQ(client.send(19), 7);
}

TEST_F(SandboxServers, ASignedPaymentCreditsGoldOnce) {
    Player& player = sandbox.player(Account::member);
    const int gold = player.gold;
    const QString form = "uid=1002&sid=1&t=55&oid=A1&item=7*20*3&key=";
    // The signature covers uid, sid and t, joined without separators, followed by a fixed ending.
    const QString key = md5("1002155velbor-s1");
    post("?A=kelvoapi_pay_callback", form + md5("forged"));
    EXPECT_EQ(player.gold, gold);
    // The same order id is sent twice, but 20 times 3 is credited once: 60 gold, not 120.
    for (int attempt = 0; attempt < 2; ++attempt)
        post("?A=kelvoapi_pay_callback", form + key);
    EXPECT_EQ(player.gold, gold + 60);
    EXPECT_EQ(player.firstTopUp, Player::rewardReady);

    EXPECT_EQ(post("?A=game_pay", form).queryItemValue("ret"), "1");
    // Decoded in full, since the address is itself percent-encoded inside the reply.
    EXPECT_THAT(post("?A=game_pay", form + key).queryItemValue("pay_url", QUrl::FullyDecoded), HasText("http://127"));
}

} // namespace
} // namespace velbor::sandbox
