#include "sandbox/feature.h"
#include "sandbox/game/story.h"

// Travel between the maps, who is on the home base, and the opening of an NPC's window.
namespace velbor::sandbox {
namespace {

using namespace CProtocol;

constexpr int worldMap = 1;
constexpr int homeBase = 2;
constexpr int exitSpot = 99;

bool isOnBase(const Player& player) {
    return player.online && player.map == homeBase;
}

void tellTheBase(Player& mover) {
    for (Player* other : mover.world.players())
        if (other != &mover && isOnBase(*other))
            other->send(isOnBase(mover) ? MSG_IN_SCENE : MSG_OUT_SCENE, Value::array({mover.id, homeBase}));
}

void travel(Player& player, int map) {
    const int former = std::exchange(player.map, map);
    player.spot = 0;
    player.send(MSG_NET_TO_TOWN, map);
    if (former == homeBase || map == homeBase)
        tellTheBase(player);
}

void leaveWorldMap(Player& player, int button) {
    if (button >= 1 && button < lastOpenMap(player))
        return travel(player, button + 1);
    tell(player, "通往那里的路还没有打通。");
    travel(player, worldMap);
}

/// The client hides the first of two or three buttons, unless it is the main task's of a pair or the NPC is a foe.
/// A chat takes that place, so that nothing of use is lost.
std::vector<int> functionsOf(Player& player, const StoryNpc& npc) {
    std::vector<int> kinds;
    player.world.raise(player, NpcOpening{npc, kinds});
    kinds.insert(kinds.end(), npc.functions.begin(), npc.functions.end());
    std::erase(kinds, npcFunction::chat);
    const bool losesFirst = kinds.size() == 3 || (kinds.size() == 2 && kinds.front() != npcFunction::mainTask);
    if (kinds.empty() || (losesFirst && npc.fightTeam == 0))
        kinds.insert(kinds.begin(), npcFunction::chat);
    return kinds;
}

void openNpc(Player& player, int map, int spot) {
    for (const auto& [id, npc] : player.world.state<Story>().npcs) {
        if (npc.map != map || npc.spot != spot)
            continue;
        player.spot = spot;
        const Value record =
            Value::array({id, npc.name, npc.head, Value::arrayOf(functionsOf(player, npc)), npc.fightTeam});
        player.send(MSG_NET_OPEN_NPC, Value::array().append(record));
    }
}

void aim(const Request& request) {
    const int map = request["id"].toInt();
    const int spot = request["pos"].toInt();
    if (spot == exitSpot && request.player.map != worldMap)
        // Every exit leads to the world map. The main screen's world button names the home base's exit on every map.
        travel(request.player, worldMap);
    else if (map != request.player.map)
        // Whatever the client shows, the player stands where the server has him: it is shown again.
        request.player.send(MSG_NET_TO_TOWN, request.player.map);
    else if (map == worldMap)
        leaveWorldMap(request.player, spot);
    else
        openNpc(request.player, map, spot);
}

void chat(Player& player) {
    static constexpr std::array advice{"AAAA，上阵之前先看看布阵，再把地雷埋好，能少流不少血。",
        "AAAA，一个好汉三个帮。基地东头的酒馆里，常有能打的人落脚。",
        "AAAA，刀要磨，枪要擦。装备强化过了，才经得起硬仗。"};
    player.send(MSG_NPC_TALK, Value::object({{"ask", advice[chance::below(advice.size())]}, {"oid", 0},
                                  {"ans", Value::array().append(Value::array({"多谢指点。", -1}))}}));
}

void chooseFunction(const Request& request) {
    const NpcFunctionChosen choice{request["nid"].toInt(), request["nt"].toInt()};
    if (!findNpc(request.world, choice.npc))
        return;
    if (choice.function == npcFunction::chat)
        chat(request.player);
    request.world.raise(request.player, choice);
}

void listBase(const Request& request) {
    Value uids = Value::array();
    for (const Player* player : request.world.players())
        if (isOnBase(*player))
            uids.append(player->id);
    request.reply(uids);
}

void describePlayers(const Request& request) {
    Value rows = Value::array();
    for (const Value& uid : request["uid"].items())
        if (const Player* one = request.world.findPlayer(uid.toInt()))
            rows.append(Value::array({one->id, one->name, one->shape, one->level, one->rank, one->groupName}));
    request.reply(rows);
}

} // namespace

void installMap(World& world) {
    world.on(MSG_NET_AIM, aim);
    world.on(MSG_HIT_NPC, chooseFunction);
    world.on(MSG_GET_SCENE_UIDS, listBase);
    world.on(MSG_GET_SCENE_UID_INF, describePlayers);
    // A client always starts on the home base.
    world.when<LoginRecord>([](Player& player, auto&) { player.map = homeBase; });
    world.when<PresenceChanged>([](Player& player, auto&) { tellTheBase(player); });
}

} // namespace velbor::sandbox
