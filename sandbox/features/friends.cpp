// The friends list, and the requests that lead to it.

#include "sandbox/game/friends.h"

#include "sandbox/feature.h"

namespace velbor::sandbox {
namespace {

// Keeps friendships as sets of ids, one in each player's state, and tells the client of each
// change. A request to an invented player makes both friends at once, while one to a real player
// waits in askedBy until it is accepted. Friendship is mutual: befriend and part change both
// lists, and a message goes out only where a list really changed. Changes of presence or level are
// passed on to whoever has the player listed.
constexpr std::size_t mostFriends = 50;

int statusOf(const Player& player) {
    return player.online ? 1 : 2;
}

Value rowOf(const Player& player) {
    return Value::array({player.id, player.name, player.level, statusOf(player)});
}

bool knows(Player& player, const Player& other) {
    return player.state<Friends>().ids.contains(other.id);
}

void sendList(Player& player) {
    Value rows = Value::array();
    // The result of the lookup is used directly, so every id in the list must belong to a player
    // whom the world can find.
    for (const int id : player.state<Friends>().ids)
        rows.append(rowOf(*player.world.findPlayer(id)));
    player.send(CProtocol::MSG_GET_USR_FRIENDS, rows);
}

void tellFriendsAbout(Player& player) {
    // Searches the lists of all players for this one, rather than reading the player's own list.
    for (Player* other : player.world.players())
        if (knows(*other, player))
            other->send(CProtocol::MSG_FLUSH_FRIEND_STAT, Value::array({player.id, player.level, statusOf(player)}));
}

void addToListOf(Player& player, const Player& added) {
    // Someone already on the list causes neither a message nor a second friendAdded deed.
    if (!player.state<Friends>().ids.insert(added.id).second)
        return;
    player.send(CProtocol::MSG_ADD_FRIEND_SUCC, rowOf(added));
    player.world.raise(player, DeedDone{DeedDone::friendAdded});
}

void befriend(Player& first, Player& second) {
    addToListOf(first, second);
    addToListOf(second, first);
}

void passRequestOn(const Player& asker, Player& asked) {
    asked.state<Friends>().askedBy.insert(asker.id);
    asked.send(CProtocol::MSG_RCV_ADD_FRI_RQS, Value::object({{"uid", asker.id}, {"name", asker.name}}));
}

void request(const Request& request) {
    Player* asked = request.world.findPlayer(request["name"].toString());
    // Naming oneself gets the same answer as naming nobody, which keeps players off their own
    // lists.
    if (!asked || asked == &request.player)
        return tell(request.player, "没有找到这位玩家");
    if (!asked->online)
        return tell(request.player, "对方不在线");
    if (request.player.state<Friends>().ids.size() >= mostFriends)
        return tell(request.player, "好友已满");
    if (asked->account == Account::invented)
        befriend(request.player, *asked);
    else
        passRequestOn(request.player, *asked);
}

void accept(const Request& request) {
    const int id = request["uid"].toInt();
    // Erasing is also the check: an id that never asked, or was accepted already, erases nothing
    // and is ignored.
    if (request.player.state<Friends>().askedBy.erase(id))
        befriend(request.player, *request.world.findPlayer(id));
}

void dropFromListOf(Player& player, int id) {
    // The two sides are handled separately, so a side that lacks the entry hears nothing.
    if (player.state<Friends>().ids.erase(id))
        player.send(CProtocol::MSG_DEL_FRI_SUCC, id);
}

void part(const Request& request) {
    if (Player* other = request.world.findPlayer(request["uid"].toInt())) {
        dropFromListOf(request.player, other->id);
        dropFromListOf(*other, request.player.id);
    }
}

bool inviteRequest(Player& player, const QString&) {
    // Picks the first invented player who is neither a friend nor already waiting for an answer,
    // so repeated commands bring new askers. When none is left, nothing is sent and the command
    // still succeeds.
    for (const Player* other : player.world.players())
        if (other->account == Account::invented && !knows(player, *other) &&
            !player.state<Friends>().askedBy.contains(other->id)) {
            passRequestOn(*other, player);
            break;
        }
    return true;
}

} // namespace

void installFriends(World& world) {
    world.on(CProtocol::MSG_ADD_FRI_RQS, request);
    world.on(CProtocol::MSG_ACCEPT_ADD_FRI_RQS, accept);
    world.on(CProtocol::MSG_DEL_FRIEND, part);
    world.when<LoggedIn>([](Player& player, auto&) { sendList(player); });
    world.when<PresenceChanged>([](Player& player, auto&) { tellFriendsAbout(player); });
    world.when<LevelReached>([](Player& player, auto&) { tellFriendsAbout(player); });
    world.addCommand("/befriend", inviteRequest);
}

} // namespace velbor::sandbox
