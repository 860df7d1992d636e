/*
 * Puts the world and its two servers together and gives tests a way to drive them. The constructor
 * fills the world, then installs the handlers. From then on requests reach the world through the
 * game server or straight through world.handle, and its messages leave through world.outgoing
 * either way. With the log on, both directions are kept in order and can be asked for by message
 * id.
 */
#include "sandbox/sandbox.h"

#include "net/message_ids.h"
#include "sandbox/game/cast.h"
#include "sandbox/game/dialogs.h"
#include "sandbox/game/login.h"
#include "sandbox/server/framing.h"

#include <QCoreApplication>

namespace velbor::sandbox {

/// Written by the build: calls the installer of every file in features/.
void installFeatures(World& world);

namespace {

std::vector<Value> contentsOf(std::span<const Message> log, int messageId) {
    std::vector<Value> contents;
    for (const Message& message : log)
        if (message.id == messageId)
            contents.push_back(message.content);
    return contents;
}

} // namespace

// The world is declared before the servers, so it exists when they take references to it and
// outlives them.
Sandbox::Sandbox(const Options& options) : server(world, options.salt), accounts(world, options.salt) {
    populate(world);
    installLogin(world);
    installDialogs(world);
    installFeatures(world);
    if (options.keepsLog) {
        // This signal comes before muting and fixed answers, so muted requests are logged too.
        // sentLog holds only what the world sends, not the answers that the server writes by
        // itself.
        server.received.add(*this, [this](const Message& message) { requestLog.push_back(message); });
        world.outgoing.add(*this, [this](Player*, const Message& message) { sentLog.push_back(message); });
    }
}

Player& Sandbox::enter(Account account) {
    Player& entrant = player(account);
    logIn(entrant);
    if (!entrant.hasRole())
        world.handle(entrant, GUserCfg::MSG_CHARACTER_CREAT, Value::object({{"username", "新兵"}, {"shape", 1}}));
    world.handle(entrant, CProtocol::MSG_GET_CORPS_FIGHT_REWARD);
    return entrant;
}

Value Sandbox::request(Player& player, int messageId, const Value& content) {
    // An index, because sentLog may reallocate while the request is handled. Replies from before
    // this mark don't count, and with keepsLog off the result is always absent.
    const auto earlier = sentLog.size();
    world.handle(player, messageId, content);
    const auto replies = contentsOf(std::span{sentLog}.subspan(earlier), messageId);
    return replies.empty() ? Value{} : replies.back();
}

void Sandbox::push(int messageId, const Value& content) {
    server.writeToAll(recordOf(messageId, content));
}

std::vector<Value> Sandbox::requests(int messageId) const {
    return contentsOf(requestLog, messageId);
}

std::vector<Value> Sandbox::sent(int messageId) const {
    return contentsOf(sentLog, messageId);
}

std::vector<int> Sandbox::requestIds() const {
    std::vector<int> ids;
    for (const Message& message : requestLog)
        if (message.id != GNetCfg::MSG_NET_HEART_BEAT)
            ids.push_back(message.id);
    return ids;
}

void Sandbox::clearLog() {
    requestLog.clear();
    sentLog.clear();
}

bool Sandbox::settle() {
    // Loopback hands bytes over within the write, so a client needs one pass to read, one to write, and the server
    // one more to see it.
    constexpr int passesOfARoundTrip = 3;
    const auto atStart = server.activity();
    // The quiet passes must follow each other: if the third one sees a frame, the count falls back
    // to 0 and three more are needed.
    for (int quietPasses = 0; quietPasses < passesOfARoundTrip;) {
        const auto before = server.activity();
        QCoreApplication::processEvents();
        quietPasses = server.activity() == before && !server.hasUnsentBytes() ? quietPasses + 1 : 0;
    }
    return server.activity() != atStart;
}

} // namespace velbor::sandbox
