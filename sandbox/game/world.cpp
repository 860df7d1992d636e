/*
 * Routes client messages and chat commands to the handlers that features registered, and keeps the
 * players and the server's clock. A request first passes the role check, may complete the player's
 * loading, and then reaches the one handler for its id. Players live in a map by id, so pointers
 * to them stay good while others are added.
 */
#include "sandbox/game/world.h"

#include "core/text.h"
#include "core/trace.h"
#include "net/message_ids.h"
#include "sandbox/game/dialogs.h"
#include "sandbox/game/events.h"

namespace velbor::sandbox {

void World::on(int messageId, Handler handler) {
    // The new handler is in place even when the fault is reported.
    if (replace(messageId, std::move(handler)))
        traceContentFault("sandbox: two handlers for message " + str(messageId));
}

World::Handler World::replace(int messageId, Handler handler) {
    // Gives back an empty function if the id had no handler, so a caller that wraps the old one
    // must test it.
    return std::exchange(handlers[messageId], std::move(handler));
}

void World::handle(Player& player, int messageId, const Value& content) {
    // Without a role, creating a character is the one request that gets through.
    if (!player.hasRole() && messageId != GUserCfg::MSG_CHARACTER_CREAT)
        return;
    // The main screen asks for the city-war reward as the last step of its set-up.
    if (messageId == CProtocol::MSG_GET_CORPS_FIGHT_REWARD && player.phase() == Player::Phase::loading) {
        // The phase changes first, so listeners find the player already playing; the request
        // itself is handled afterwards.
        player.enter(Player::Phase::playing);
        raise(player, MainScreenReady{});
    }
    // A copy, since a handler may replace itself.
    if (const Handler handler = handlers[messageId])
        handler({*this, player, messageId, content});
    else
        trace("sandbox: no handler for message " + str(messageId));
}

void World::addCommand(const QString& usage, Command command) {
    // The first word is the key: "/level 20" is filed under "/level", and a second command of that
    // name replaces the first.
    commands[usage.section(' ', 0, 0)] = {usage, std::move(command)};
}

bool World::runCommand(Player& player, const QString& line) {
    const QString text = line.trimmed();
    const auto found = commands.find(text.section(' ', 0, 0));
    if (found == commands.end())
        return false;
    if (!found->second.run(player, text.section(' ', 1).trimmed()))
        tell(player, "用法：" + found->second.usage);
    // True even after misuse, because the line did name a command.
    return true;
}

Player& World::addPlayer(int id, Account account) {
    // An id that is already there returns the existing player unchanged, and the account passed in
    // is ignored.
    return everyone.try_emplace(id, *this, id, account).first->second;
}

Player& World::player(Account account) {
    // An account's number serves as its player's id; one that was not added throws.
    return everyone.at(static_cast<int>(account));
}

std::vector<Player*> World::players() {
    std::vector<Player*> roles;
    for (auto& [id, player] : everyone)
        if (player.hasRole())
            roles.push_back(&player);
    return roles;
}

Player* World::findPlayer(int id) {
    const auto found = everyone.find(id);
    return found != everyone.end() && found->second.hasRole() ? &found->second : nullptr;
}

Player* World::findPlayer(const QString& name) {
    for (Player* player : players())
        if (player->name == name)
            return player;
    return nullptr;
}

void World::sendToAll(int messageId, const Value& content) {
    for (Player* player : players())
        if (player->online)
            player->send(messageId, content);
}

void World::skipTo(QTime time) {
    const QDateTime current = now();
    const QDateTime today{current.date(), time};
    // At 10:00, a skip to 12:00 adds two hours and one to 09:00 adds 23. seconds() already
    // includes earlier skips, so the difference is added to them.
    skippedSeconds += (current.secsTo(today) < 0 ? today.addDays(1) : today).toSecsSinceEpoch() - seconds();
}

} // namespace velbor::sandbox
