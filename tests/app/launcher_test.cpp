/*
 * Tests the start of the game: reading the ticket reply and the base configuration, then the
 * launcher's sign-in against a local HTTP server. The fixture holds each request open until a test
 * answers it, so a test chooses the order in which replies arrive.
 */
#include "app/base_config.h"
#include "app/channel/desktop_channel.h"
#include "app/launcher/ostrel.h"
#include "app/launcher/ticket_reply.h"
#include "platform/http.h"
#include "shell/kelvo_game_event.h"
#include "shell/settings.h"
#include "tests/support/stage_rig.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

namespace velbor {
namespace {

// Only keys of the form data[...] count, so the plain uid is passed over. The later data[uid]
// wins, a value runs from the first equals sign and stays percent-encoded, and keys already in the
// ticket remain.
TEST(TicketReply, ValuesAreTakenAsTheyStand) {
    Value ticket = json(R"({"kelvoT": "old"})");
    readTicketReply(
        "uid=0&data%5Buid%5D=1&data%5Bkey%5D=a=b%20c&data%5Bother%5D=x&data%5Buid%5D=2&data%5Bsid%5D=3", ticket);
    EXPECT_EQ(ticket, json(R"({"kelvoT": "old", "uid": "2", "key": "a=b%20c", "kelvoSid": "3"})"));
}

// A missing net attribute counts like 0, and malformed XML yields no configuration at all.
TEST(BaseConfig, TheHostCountsOnlyWhenNetIsOne) {
    EXPECT_EQ(BaseConfig::parse(R"(<data host="h" port="7" net="1"/>)")->host, "h");
    EXPECT_EQ(BaseConfig::parse(R"(<data host="h" port="7" net="0"/>)")->host, "");
    EXPECT_EQ(BaseConfig::parse(R"(<data host="h" port="7"/>)")->host, "");
    EXPECT_FALSE(BaseConfig::parse("<data"));
}

/// A launcher with an empty application, and an account server that answers when the test says so.
class Launcher : public testing::Test, public StageRig {
protected:
    Launcher() {
        // With no port given, the system picks a free one, which the address below then uses.
        EXPECT_TRUE(accountServer.listen(QHostAddress::LocalHost));
        Settings::get().accountServer = "http://127.0.0.1:" + QString::number(accountServer.serverPort()) + "/";
        Settings::get().accounts = {{"first", "a&b=c d"}, {"second", "two"}};
        Stage::get().content().add<Ostrel>(
            "launcher", Ostrel::Parts{.makeSdk = [](Node& layer) { return std::make_unique<DesktopChannel>(layer); },
                            .makeApplication = [] { return std::make_unique<Node>(); }});
    }

    void runUntil(const std::function<bool()>& condition) {
        // Events are settled between checks, and after 20 seconds the test fails. The assertion
        // leaves only this function, not its caller.
        for (const QDeadlineTimer patience{20s}; !condition(); settle())
            ASSERT_FALSE(patience.hasExpired());
    }

    QTcpSocket& nextRequest() {
        runUntil([this] { return accountServer.hasPendingConnections(); });
        QTcpSocket& request = *accountServer.nextPendingConnection();
        // Waits for the request line alone, which the caller may still read.
        runUntil([&] { return request.canReadLine(); });
        return request;
    }

    void answer(QTcpSocket& request, const QByteArray& body) {
        // The count is taken before writing, so that a drop below it shows that the client has
        // finished with this reply.
        const int inFlight = Http::get().requestsInFlight();
        request.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        runUntil([&] { return Http::get().requestsInFlight() < inFlight; });
    }

    QTcpServer accountServer;
};

TEST_F(Launcher, TheSessionIdIsEncodedAndOnlyTheNewestReplyCounts) {
    tap("dengLuBtn");
    tap("account0");
    QTcpSocket& first = nextRequest();
    EXPECT_EQ(first.readLine(), "POST /?A=kelvoapi_login&sid=a%26b%3Dc%20d HTTP/1.1\r\n");

    // A second start posts nothing itself while no application listens; its sign-in does.
    tap("dengLuBtn");
    tap("account1");
    // The newer request is answered first, so the older reply comes last and would win if the
    // latest arrival counted.
    answer(nextRequest(), "&data%5Buid%5D=second");
    answer(first, "&data%5Buid%5D=first");

    Owner listener;
    KelvoGameEvent handedOver;
    // The listener must be in place before the dispatch below, which brings the login data.
    KelvoGameEvent::listen(listener, KelvoGameEvent::MAIN_CALL_SWF, [&](const auto& event) { handedOver = event; });
    KelvoGameEvent{.type = KelvoGameEvent::LOAD_LOGING_COMPLETE}.dispatch();
    EXPECT_EQ(handedOver.LogServerData["uid"], "second");
    EXPECT_EQ(handedOver.kelvoSid, "two");
}

TEST_F(Launcher, AFailedTicketRequestLeavesTheButtonToTryAgain) {
    // With the server closed, the connection is refused and the request ends without a reply.
    accountServer.close();
    tap("dengLuBtn");
    tap("account1");
    runUntil([] { return Http::get().requestsInFlight() == 0; });
    EXPECT_FALSE(find("application"));
    tap("dengLuBtn");
    EXPECT_TRUE(shows("signIn"));
}

} // namespace
} // namespace velbor
