// Equipment on its way between the bag and a hero.

#include "sandbox/feature.h"

namespace velbor::sandbox {
namespace {

// Moves pieces of equipment between a player's bag and the slots of a hero, and lists the pieces
// in the bag. The slots are numbered from 1 for the client and stored from 0 in worn, where 0
// means empty. A piece is held in one place at a time, so each move changes the bag and the hero
// together, and the order of the two steps matters.
void listPieces(const Request& request) {
    Value rows = Value::array();
    for (const auto& [position, stack] : request.player.bag.stacks())
        if (const ItemKind* item = request.world.catalogue.item(stack.id); item && isEquipment(stack.id))
            rows.append(Value::array({position, stack.id, item->picture, item->name}));
    request.reply(rows);
}

void putOn(const Request& request) {
    Player& player = request.player;
    const int id = request["iid"].toInt();
    const int position = request["bp"].toInt();
    Hero* hero = player.hero(request["hid"].toInt());
    const Stack* held = player.bag.at(position);
    const EquipmentKind* kind = request.world.catalogue.equipment(id);
    // The client names both the place and the item. If the bag has changed since and they no
    // longer match, the request is dropped and nothing moves.
    if (!hero || !held || held->id != id || !kind)
        return;
    if (!kind->suits(hero->troop) || hero->level < kind->level)
        return tell(player, "这名武将还用不了这件装备");

    // Taking the new piece out first can free its place for the one it replaces, which matters
    // when the bag is full.
    player.bag.removeAt(position, 1);
    // The exchange puts the new id on and returns the old one; 0 means that the slot was empty and
    // nothing goes back.
    if (const int replaced = std::exchange(hero->worn.at(kind->slot - 1), id))
        player.bag.add({replaced});
    const ItemKind& item = *request.world.catalogue.item(id);
    request.reply(
        Value::object({{"pos", kind->slot}, {"iid", Value::array({id, item.name, item.picture, item.description})}}));
    request.world.raise(player, DeedDone{DeedDone::pieceWorn});
}

void takeOff(const Request& request) {
    enum Answer { takenOff = 1, refused = 2 };
    const auto answer = [&](Answer code) { request.reply(static_cast<int>(code)); };
    Hero* hero = request.player.hero(request["heroid"].toInt());
    const int position = request["pos"].toInt();
    // The range is tested before the slot is read, since the position comes from the request.
    if (!hero || position < 1 || position > std::ssize(hero->worn) || hero->worn[position - 1] == 0)
        return answer(refused);

    int& piece = hero->worn[position - 1];
    // The slot is cleared only after the bag has accepted the piece. With a full bag the hero
    // keeps wearing it.
    if (!request.player.bag.add({piece})) {
        tell(request.player, "背包已满，放不下这件装备");
        return answer(refused);
    }
    piece = 0;
    answer(takenOff);
}

} // namespace

void installHeroEquipment(World& world) {
    world.on(CProtocol::MSG_GET_HERO_EQUIPS, listPieces);
    world.on(CProtocol::MSG_NET_USE_HE_ITEM, putOn);
    world.on(CProtocol::MSG_NET_HE_OFF_EQUIP, takeOff);
}

} // namespace velbor::sandbox
