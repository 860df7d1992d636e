// The role card and promotion in military rank. What a rank brings to the army is in game/army.cpp.

#include "sandbox/feature.h"

namespace velbor::sandbox {
namespace {

void listFightingHeroes(const Request& request) {
    Value heroes = Value::array();
    int score = 0;
    for (const Hero* hero : request.player.formation()) {
        heroes.append(Value::array({hero->id, hero->shape, hero->name}));
        const Attributes has = hero->attributes(request.world.catalogue);
        score += has.life / 5 + has.attack + has.defence;
    }
    request.reply(Value::object({{"score", score}, {"heros", heroes}}));
}

/// Merit is a threshold, and is not spent.
void promote(const Request& request) {
    Player& player = request.player;
    // A second tap names the rank that the first has already left behind.
    if (request["jx"].toInt() != player.rank)
        return;
    const MilitaryRank* next = request.world.catalogue.rank(player.rank + 1);
    if (!next)
        return tell(player, "已经是最高军衔了");
    if (player.merit < next->merit || player.level < next->level)
        return tell(player, "战功或等级不足，还不能晋升");
    request.reply(Value::object({{"jx", ++player.rank}}));
    request.world.raise(player, DeedDone{DeedDone::promoted});
}

} // namespace

void installPromotion(World& world) {
    // Only heroes wear equipment.
    world.on(CProtocol::MSG_NET_USR_EQUIP, [](const Request& request) { request.reply(); });
    world.on(CProtocol::MSG_GET_OUT_HEROS, listFightingHeroes);
    world.on(CProtocol::MSG_NET_UPDATE_JX, promote);
}

} // namespace velbor::sandbox
