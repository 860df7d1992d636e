/*
 * Tests, over real local sockets, a probe that answers one-line questions about what the stage
 * shows and where a tap reaches a node. The fixture stacks screens in a window, and its helpers
 * open a connection and trade one question for one answer. The tests after it build a rig of their
 * own, for the paths a probe refuses and for clients that write without reading. Client and probe
 * live in the same thread, so every wait for an answer has to alternate with rig.settle(), or the
 * probe gets no turn to reply.
 */
#include "stage/stage_probe.h"

#include "core/trace.h"
#include "stage/controls/button.h"
#include "stage/controls/text_input.h"
#include "stage/label.h"
#include "stage/stage_view.h"
#include "tests/support/stage_rig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velbor {
namespace {

/// A stage of three screens in a layer of its own, in a window that letterboxes it, with a probe listening.
struct Probe : testing::Test {
    // Members are built in this order and destroyed in reverse: the probe takes its path from the
    // folder and its window from the rig, so it must come after both and go before them. The layer
    // must precede the screens, since screen() adds to it. Screens stack in the order they are
    // added, so main stands over map, and chat over both.
    StageRig rig{{2400, 1080}};
    QTemporaryDir folder;
    StageProbe probe{folder.filePath("probe"), rig.window()};
    Node& layer = Stage::get().content().add<Node>("game");
    Node& map = screen("map");
    Node& main = screen("main");
    Button& icon = main.add<Button>("icon", {.at = {400, 560}, .size = {80, 80}, .skin = "", .onTap = [] {}});
    Node& chat = screen("chat");
    Node& effects = screen("effects");

    // Effects lies above everything but takes no taps, and chat would cover the rest but starts
    // hidden, so at first only main and map count as standing.
    Probe() {
        Stage::get().holdScreensIn(layer);
        effects.setTaps(Taps::none);
        chat.setCoversStage(true);
        chat.hide();
        rig.settle();
    }

    Node& screen(const QString& name) {
        Node& node = layer.add<Node>(name, {.size = {Stage::width, Stage::height}});
        node.setTaps(Taps::solid);
        return node;
    }

    /// A connection of its own, as another program makes one.
    std::unique_ptr<QLocalSocket> connect() {
        auto connection = std::make_unique<QLocalSocket>();
        connection->connectToServer(probe.socketPath());
        EXPECT_TRUE(connection->waitForConnected(1000));
        // The system may report the connection made before the probe has accepted it; settling
        // gives the probe its turn to do so.
        rig.settle();
        return connection;
    }

    /// The answer, or "" if the connection ended first.
    QString ask(QLocalSocket& connection, const QByteArray& question) {
        connection.write(question + '\n');
        connection.flush();
        // Short waits of 10 ms alternate with settling, as one long wait would block the thread
        // that has to answer. The deadline of two seconds keeps a missing answer from hanging the
        // test.
        for (const QDeadlineTimer deadline{2000}; !connection.canReadLine() && !deadline.hasExpired();) {
            rig.settle();
            if (connection.state() != QLocalSocket::ConnectedState)
                return "";
            connection.waitForReadyRead(10);
        }
        // Running out of time gives a null string, which compares equal to "" as well. A test that
        // must know the connection ended checks its state too.
        return connection.canReadLine() ? QString::fromUtf8(connection.readLine()).trimmed() : QString{};
    }
};

TEST_F(Probe, TellsWhatStandsOnTopAndWhereATapReachesANode) {
    const auto connection = connect();
    EXPECT_EQ(ask(*connection, "top"), "top main map");

    // The answer reads "at X Y", so split at spaces its sections 1 and 2 are the coordinates. The
    // path may start at the layer, as here, or at a screen, as below.
    const QString answer = ask(*connection, "where game/main/icon");
    ASSERT_THAT(answer, HasText("at "));
    // The window's own pixel, which a tap from outside would hit: the stage is letterboxed at 2400 by 1080.
    const QPoint pixel{answer.section(u' ', 1, 1).toInt(), answer.section(u' ', 2, 2).toInt()};
    const QPointF onStage = rig.window().mapToScene(rig.window().viewport()->mapFrom(&rig.window(), pixel));
    EXPECT_TRUE(icon.holds(Stage::get().root().nodeAt(onStage))) << answer;
    // At 1080 / 650 pixels to a stage unit, the icon's left edge at 400 comes to 664 in whole
    // numbers, counted from the stage's own left edge.
    EXPECT_GT(pixel.x(), 400 * 1080 / 650);

    chat.show();
    rig.settle();
    // Chat covers the stage, so the screens beneath drop out of the answer, and a tap at the icon
    // is reported with the path of the node that takes it instead.
    EXPECT_EQ(ask(*connection, "top"), "top chat");
    EXPECT_EQ(ask(*connection, "where main/icon"), "unreached content/game/chat");
    EXPECT_EQ(ask(*connection, "shows main/icon"), "no");

    // A box over a veil leaves what lies beneath seen, and so standing.
    chat.hide();
    Node& box = Stage::get().popUps().add<Node>("alert", {.at = {400, 200}, .size = {400, 200}});
    // The box spans 200 to 400 down the stage and the icon 560 to 640, so they do not overlap:
    // being modal is what keeps taps from the icon, which still shows.
    box.setModal(true);
    rig.settle();
    EXPECT_EQ(ask(*connection, "top"), "top alert main map");
    EXPECT_EQ(ask(*connection, "shows main/icon"), "yes");
    EXPECT_THAT(ask(*connection, "where main/icon"), HasText("unreached"));
    // Beneath the veil, what the cover hides is no more seen than before.
    chat.show();
    rig.settle();
    EXPECT_EQ(ask(*connection, "top"), "top alert chat");
}

TEST_F(Probe, AnswersOnlyItsQuestionsAndNeverWhatATextInputHolds) {
    main.add<Label>("caption", {.at = {10, 10}, .size = {200, 40}, .text = "确定"});
    // The text holds a slash, which inside quotes must not split the path into steps.
    main.add<Label>("usage", {.at = {10, 110}, .size = {200, 40}, .text = "用法：/chatter 行数"});
    main.add<TextInput>("password", {.at = {10, 60}, .text = "secret"});
    main.add<Node>("closed", {.visible = false});
    rig.settle();
    const auto connection = connect();
    // A quoted step finds a node by its text, a bare one by its name. The input is found by name
    // but its content matches nothing, just as if it were absent. An unclosed quote finds nothing,
    // and a question of the wrong form gets the usage line.
    const std::pair<QByteArray, QString> cases[] = {
        {"shows main/'确定'", "yes"},
        {"shows main/'用法：/chatter 行数'", "yes"},
        {"shows main/'用法：/chatter 行数'/nothing", "no"},
        {"where '", "absent"},
        {"shows main/'", "no"},
        {"where main/'确定", "absent"},
        {"shows main/password", "yes"},
        {"shows main/'secret'", "no"},
        {"where main/'secret'", "absent"},
        {"where main/closed", "hidden"},
        {"where nothing", "absent"},
        {"tap main/icon", "unknown: ask top, where PATH or shows PATH"},
        {"where", "unknown: ask top, where PATH or shows PATH"},
        {"top main", "unknown: ask top, where PATH or shows PATH"},
    };
    // All go over one connection, so a malformed question must leave it open: otherwise every
    // later answer would be "".
    for (const auto& [question, answer] : cases)
        EXPECT_EQ(ask(*connection, question), answer) << question.toStdString();
}

TEST_F(Probe, IsForThisUserAloneAndEndsOverlongQuestionsAndConnectionsBeyondItsFew) {
    const QFileInfo socket{probe.socketPath()};
    ASSERT_TRUE(socket.exists());
    EXPECT_FALSE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    const auto rambling = connect();
    // The prefix alone takes this past the limit, by the six characters of "where ".
    EXPECT_EQ(ask(*rambling, "where " + QByteArray(StageProbe::longestQuestion, 'a')), "");
    EXPECT_EQ(rambling->state(), QLocalSocket::UnconnectedState);
    // Without a line's end too: it need not wait for one.
    const auto endless = connect();
    endless->write(QByteArray(2 * StageProbe::longestQuestion, 'a'));
    endless->flush();
    for (const QDeadlineTimer deadline{2000};
         endless->state() == QLocalSocket::ConnectedState && !deadline.hasExpired();) {
        rig.settle();
        endless->waitForReadyRead(10);
    }
    EXPECT_EQ(endless->state(), QLocalSocket::UnconnectedState);

    std::vector<std::unique_ptr<QLocalSocket>> many;
    // Runs up to and including the limit, so it opens one connection too many. The last is turned
    // away, while the first keeps its place and is still answered.
    for (int each = 0; each <= StageProbe::mostConnections; ++each)
        many.push_back(connect());
    EXPECT_EQ(ask(*many.back(), "top"), "");
    EXPECT_EQ(ask(*many.front(), "top"), "top main map");
    // One that ends makes room for another.
    many.front().reset();
    rig.settle();
    // An object given to deleteLater() goes only when its event is delivered, which settling need
    // not do. Sending these events here makes sure an ended connection is really gone before the
    // next one asks for its place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ask(*connect(), "top"), "top main map");
}

TEST_F(Probe, WakesNothingAndPaintsNothingForItsQuestions) {
    const auto connection = connect();
    const auto due = Clock::get().nextDue();
    // Shows that the stage is at rest before anything is asked, so that a paint counted after the
    // questions could only come from them.
    EXPECT_EQ(rig.paintsOver(1s), 0);
    for (const char* question : {"top", "where main/icon", "shows map"})
        ask(*connection, question);
    EXPECT_EQ(Clock::get().nextDue(), due);
    EXPECT_EQ(rig.paintsOver(1s), 0);
}

TEST(ProbeSocket, ListensOnlyAtAFreshAbsolutePathAndLeavesWhatLiesThereAsItIs) {
    StageRig rig;
    QTemporaryDir folder;
    QFile taken{folder.filePath("taken")};
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("another program's");
    taken.close();
    ASSERT_TRUE(QFile::link(taken.fileName(), folder.filePath("link")));
    // Its target does not exist, so a probe that followed the link would create "gone"; the check
    // below finds that none did.
    ASSERT_TRUE(QFile::link(folder.filePath("gone"), folder.filePath("dangling")));
    QStringList traces;
    const Owner listener;
    traced().add(listener, [&](const QString& line) { traces << line; });
    for (const QString& name :
        {folder.filePath("taken"), folder.filePath("link"), folder.filePath("dangling"), QString{"probe"}}) {
        const StageProbe probe{name, rig.window()};
        EXPECT_FALSE(probe.isListening()) << name;
    }
    // One line for each of the four refusals: a file, a link to it, a dangling link and a relative
    // path.
    EXPECT_THAT(traces, SizeIs(4));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("gone")));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "another program's");
    {
        const StageProbe probe{folder.filePath("fresh"), rig.window()};
        EXPECT_TRUE(probe.isListening());
    }
    // The probe ended with the block above and took its socket file with it.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("fresh")));
}

/// A connection that asks and reads only when told, as a program stuck or hostile would.
class Silent {
public:
    // Non-blocking, so that neither a full buffer nor an empty one can stall the thread that the
    // probe also needs.
    explicit Silent(const QString& path) : socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        const QByteArray name = path.toLocal8Bit();
        // Copies at most one byte less than the array holds; the rest was zeroed above, so the
        // name always ends in a null.
        std::copy_n(name.data(), std::min<qsizetype>(name.size(), sizeof address.sun_path - 1), address.sun_path);
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Silent() { ::close(socket); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Silent(const Silent&) = delete;
    Silent& operator=(const Silent&) = delete;

    /// Whatever of it the system takes now.
    void write(const QByteArray& bytes) {
        // The system may take only part, so each pass goes on from what was sent: if 30,000 of
        // 40,000 bytes go, the next send starts at 30,000. A full buffer or an ended connection
        // stops it and the rest is dropped. MSG_NOSIGNAL turns writing to an ended connection into
        // an error rather than a signal that would kill the test.
        for (qsizetype sent = 0, each = 0; sent < bytes.size(); sent += each)
            if ((each = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL)) <= 0)
                return;
    }

    /// Reads all that has come; whether the program has ended the connection after it.
    bool readAllAndFindItEnded() {
        for (char buffer[65536];;) {
            const ssize_t read = ::recv(socket, buffer, sizeof buffer, 0);
            // Zero is an orderly end, and ECONNRESET an end with data left unread on the other
            // side. Any other error, such as having nothing to read for now, means the connection
            // still stands.
            if (read <= 0)
                return read == 0 || errno == ECONNRESET;
            received += read;
        }
    }

    qsizetype received = 0;

private:
    int socket;
};

TEST(ProbeSocket, EndsTheConnectionsOfThoseWhoAskButNeverReadAndMakesRoomForOthers) {
    StageRig rig;
    QTemporaryDir folder;
    const StageProbe probe{folder.filePath("probe"), rig.window()};
    std::vector<std::unique_ptr<Silent>> silent;
    // Takes every place there is, so the asker at the end can be answered only if some of these
    // were ended.
    for (int each = 0; each < StageProbe::mostConnections; ++each)
        silent.push_back(std::make_unique<Silent>(probe.socketPath()));
    rig.settle();
    // Questions of two bytes, answers of over forty: far more than the system's sockets hold.
    const QByteArray questions = QByteArray{"?\n"}.repeated(20'000);
    // An unknown question is answered with 42 characters, so one batch asks for some 840,000,
    // which must exceed eight times what the probe lets lie unread.
    ASSERT_GT(probe.answer("?").size() * 20'000, 8 * StageProbe::mostUnread);
    // A write stops once the system's buffer is full, so each round lets the probe read and answer
    // before more is sent.
    for (int round = 0; round < 20; ++round) {
        for (const auto& each : silent)
            each->write(questions);
        rig.settle();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only now is anything read: first the answers that were sent before the end, then the end
    // itself.
    for (const auto& each : silent) {
        EXPECT_TRUE(each->readAllAndFindItEnded());
        EXPECT_GT(each->received, 0) << "it was answered until it stopped reading";
    }

    QLocalSocket asker;
    asker.connectToServer(probe.socketPath());
    ASSERT_TRUE(asker.waitForConnected(1000));
    asker.write("top\n");
    asker.flush();
    for (const QDeadlineTimer deadline{2000}; !asker.canReadLine() && !deadline.hasExpired();) {
        rig.settle();
        asker.waitForReadyRead(10);
    }
    EXPECT_THAT(QString::fromUtf8(asker.readLine()), HasText("top"));
}

} // namespace
} // namespace velbor
