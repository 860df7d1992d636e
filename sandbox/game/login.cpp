/*
 * Takes a player from an accepted login into the game. Without a role, logIn only reports that,
 * and the client's creation request then reaches createRole; with one, it goes straight on. Both
 * ways meet in enterGame, which sends the full record first and then announces the player's
 * presence and login.
 */
#include "sandbox/game/login.h"

#include "net/message_ids.h"
#include "sandbox/game/cast.h"
#include "sandbox/game/events.h"
#include "sandbox/game/world.h"

#include <QRegularExpression>

namespace velbor::sandbox {
namespace {

constexpr int accepted = 1;
constexpr int noRoleYet = 2;
constexpr int refused = 100;

Value recordOf(Player& player) {
    Value record = Value::object({{"flag", accepted}, {"uid", player.id}, {"name", player.name},
        {"shape", player.shape}, {"level", player.level}, {"YY", player.gold}, {"LJ", player.coupons},
        {"TB", player.copper}, {"VIP", player.vipSecondsLeft()}, {"cz", int{player.firstTopUp}},
        {"bag", Value::array({player.bag.used(), player.bag.capacity})}, {"t", player.world.seconds()}});
    Value att = Value::object(
        {{"ZG", player.merit}, {"JX", player.rank}, {"Exp", player.exp}, {"ExpMax", player.expForNextLevel()},
            {"TL", player.stamina}, {"Xdl", player.stamina}, {"XdlMax", Player::maxStamina}, {"cid", player.groupId},
            {"JT", player.groupName}, {"OFP", player.boughtCells}, {"TownID", player.map}});
    // Listeners write into both values through references, so "att" is attached only afterwards,
    // with their additions in it.
    player.world.raise(player, LoginRecord{record, att});
    return record.set("att", att);
}

void enterGame(Player& player, int replyId) {
    const Value record = recordOf(player);
    // The record holds all that was pushed so far.
    player.enter(Player::Phase::loading);
    player.send(replyId, record);
    // Presence and LoggedIn follow the record, so whatever their listeners send to this client is
    // sent after it.
    setOnline(player, true);
    player.world.raise(player, LoggedIn{});
}

/// Up to eight letters and digits, where a Chinese character counts as two.
bool isWellFormed(const QString& name) {
    const QRegularExpression allowed{QRegularExpression::anchoredPattern("[0-9a-zA-Z一-龥]+")};
    const auto wide = std::ranges::count_if(name, [](QChar letter) { return letter.unicode() > 255; });
    // The pattern needs at least one character, so an empty name fails. Four Chinese characters
    // count as 8 and pass; five count as 10 and do not.
    return allowed.match(name).hasMatch() && name.size() + wide <= 8;
}

void createRole(const Request& request) {
    Player& player = request.player;
    const QString name = request["username"].toString();
    const int shape = request["shape"].toInt();
    // All checks come before the first change, so a refused request leaves the player without a
    // role and free to try again.
    if (player.hasRole() || !isWellFormed(name) || request.world.findPlayer(name) || shape < 1 || shape > 6)
        return request.reply(Value::object({{"flag", refused}}));
    // From here on hasRole() is true, which setOnline requires before it marks the player as
    // online.
    player.name = name;
    player.shape = shape;
    giveStartingKit(player);
    // Raised before enterGame builds the record, so what listeners change on the player still gets
    // into it.
    request.world.raise(player, RoleCreated{});
    enterGame(player, request.id);
}

} // namespace

void logIn(Player& player) {
    // Needed even without a role, because send drops everything while the player is away.
    player.enter(Player::Phase::loading);
    if (player.hasRole())
        enterGame(player, GUserCfg::MSG_NET_USER_LOGIN);
    else
        player.send(GUserCfg::MSG_NET_USER_LOGIN, Value::object({{"flag", noRoleYet}}));
}

void setOnline(Player& player, bool online) {
    // A player without a role is left unchanged, and setting the same value again raises no event.
    if (player.hasRole() && std::exchange(player.online, online) != online)
        player.world.raise(player, PresenceChanged{});
}

void installLogin(World& world) {
    world.on(GUserCfg::MSG_CHARACTER_CREAT, createRole);
    world.on(CProtocol::MSG_GET_CORPS_FIGHT_REWARD, [](const Request& request) { request.reply(Value::array()); });
}

} // namespace velbor::sandbox
