/*
 * Runs the client against a sandbox server over loopback. The constructor starts the sandbox,
 * points the client at it, launches, and goes on as far as `options.until` asks. `settle` works
 * both sides in turn until they rest, relying on `isAnythingInFlight` to compare the byte counts
 * at the two ends; `command` and `push` call it after they have acted on the server.
 */
#include "tests/support/game.h"

#include "app/launch.h"
#include "app/preloader.h"
#include "core/text.h"
#include "net/connection.h"
#include "platform/files.h"
#include "platform/http.h"
#include "shell/modules.h"
#include "shell/settings.h"
#include "tests/support/reply_samples.h"

#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>

namespace velbor {

Game::Game(Account account, const GameOptions& options) : StageRig(options.window), account(account) {
    // The sandbox listens first, since the bad line and the client's configuration both need its
    // port.
    if (!sandbox.listen())
        throw std::runtime_error{"The sandbox cannot listen on loopback"};
    if (options.badLine && !badLine.emplace(sandbox.server.port()).listen())
        throw std::runtime_error{"The bad line cannot listen on loopback"};
    pointClientAtSandbox();
    recordRepliesIfAsked(sandbox);
    // Runs before the launch, so that the client meets the player as prepared.
    if (options.prepare)
        options.prepare(player());
    launch();
    settle();
    // The goals are ordered, so a later one takes in the steps of those before it.
    if (options.until >= Until::loginScreen)
        signIn(account);
    if (options.until >= Until::base)
        enterGame();
}

void Game::restartSandbox(Millis away) {
    // Read before `reset` destroys the sandbox. The new one must take the same ports, because the
    // client and the bad line keep dialling them.
    const quint16 gamePort = sandbox.server.port();
    const quint16 httpPort = sandbox.accounts.port();
    running.reset();
    // The new world takes the place of the old one, so `sandbox` and `player()` name it from now on. Until it
    // listens, the client's attempts are refused.
    running.emplace();
    wait(away);
    if (!sandbox.listen(gamePort, httpPort))
        throw std::runtime_error{"The sandbox cannot listen again on its ports"};
    recordRepliesIfAsked(sandbox);
}

void Game::pointClientAtSandbox() {
    Settings::get().accountServer = sandbox.accounts.address();
    QByteArray config = Files::get().read("cfg/base.xml").value_or("");
    const quint16 port = badLine ? badLine->port() : sandbox.server.port();
    // Puts the port to dial in place of 4600: that of the bad line if there is one, otherwise the
    // sandbox's own.
    Files::get().substitute("cfg/base.xml", config.replace("4600", QByteArray::number(port)));
}

BadLine& Game::line() {
    if (!badLine)
        throw std::logic_error{"This game has no bad line: start it with GameOptions::badLine"};
    return *badLine;
}

void Game::settle() {
    // Measured in real time, not by the game's `Clock`.
    const QDeadlineTimer patience{20s};
    for (bool isBusy = true; isBusy;) {
        if (patience.hasExpired())
            throw std::runtime_error{"The client and the sandbox do not come to rest"};
        // Taken before the pass, so that anything the server does during it calls for another. A
        // timer that is already due does too; with none set, `Millis::max()` stands in and does
        // not.
        const int activity = sandbox.server.activity();
        StageRig::settle();
        sandbox.settle();
        isBusy = sandbox.server.activity() != activity || isAnythingInFlight() ||
                 Clock::get().nextDue().value_or(Millis::max()) <= Clock::get().now();
        // Qt serves HTTP requests on a thread of its own.
        if (Http::get().requestsInFlight() > 0)
            QThread::yieldCurrentThread();
    }
}

bool Game::isAnythingInFlight() const {
    const CSocket& socket = GNetIns::get().gm_socket;
    const Traffic traffic = socket.traffic();
    if (Http::get().requestsInFlight() > 0)
        return true;
    if (!badLine)
        return socket.isConnected() && !sandbox.server.isInStepWith(traffic.sent, traffic.received);
    // Through the line, each end is in step with its own side of it.
    const auto ends = badLine->connections();
    // One matching connection is enough here, as the client has a single socket while the line may
    // list several. On the server's side each connected one must match.
    const bool isClientInStep = std::ranges::any_of(ends, [&](const BadLine::Ends& at) {
        return at.client.received == traffic.sent && at.client.sent == traffic.received;
    });
    const bool isServerInStep = std::ranges::all_of(ends, [&](const BadLine::Ends& at) {
        return !at.isServerConnected || sandbox.server.isInStepWith(at.server.sent, at.server.received);
    });
    return badLine->isBusy() || (socket.isConnected() && !isClientInStep) || !isServerInStep;
}

void Game::signIn(Account next) {
    account = next;
    const auto& offered = Settings::get().accounts;
    // The entry's position names the button, counted from 0: the second account offered is
    // `signIn/account1`.
    const auto entry = std::ranges::find(offered, sandbox::sessionIdOf(account), &Settings::ChannelAccount::sessionId);
    tap("dengLuBtn");
    tap("signIn/account" + str(entry - offered.begin()));
    if (shows("preloader"))
        wait(MyDownloadProgressBar::hold);
}

void Game::enterGame() {
    tap("Logging/_enterBtn");
    if (isModuleShowing(ModuleDictionary::ROLESEL))
        tap("RoleSel/_makeRoleBtn");
    // Both conditions are needed: the module must exist and the loading bar must be gone.
    if (!waitUntil([this] { return findModule(ModuleDictionary::CHATUI) && !shows("loadingBar"); }, 5s))
        throw std::runtime_error{"The login did not lead into the game"};
    if (find("VelborXuYanMC")) {
        wait(1s);
        tap("popUps/_btn");
        wait(1s);
    }
}

void Game::logOut() {
    tap("floatingButton");
    tap("userCentre/logOut");
}

void Game::command(const QString& line) {
    EXPECT_TRUE(sandbox.world.runCommand(player(), line)) << line << " is no command";
    settle();
}

void Game::push(int messageId, const Value& content) {
    sandbox.push(messageId, content);
    settle();
}

// Gives an empty `Value` when no such request has come.
Value Game::lastRequest(int messageId) const {
    const auto all = requests(messageId);
    return all.empty() ? Value{} : all.back();
}

} // namespace velbor
