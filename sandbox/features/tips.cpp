// What tooltips ask the server: a hero's card, an item's record and its wear.

#include "sandbox/feature.h"

namespace velbor::sandbox {
namespace {

/// Nothing wears out here.
constexpr int noWear = 0;

// Empty slots hold 0 and are left out, so each entry names its own slot, counted from 1. The last
// number is the hundreds digit of the id plus one: an id ending in 234 gives 3.
Value wornPieces(const Hero& hero, const Catalogue& catalogue) {
    Value pieces = Value::array();
    for (int slot = 0; slot < std::ssize(hero.worn); ++slot)
        if (const int id = hero.worn[slot])
            pieces.append(Value::array({slot + 1, catalogue.nameOf(id), id / 100 % 10 + 1}));
    return pieces;
}

// The hero may belong to another player, so the owner is looked up in the world by id. If either
// the owner or the hero is not found, nothing is sent.
void describeHero(const Request& request) {
    Player* owner = request.world.findPlayer(request["oid"].toInt());
    const Hero* hero = owner ? owner->hero(request["hid"].toInt()) : nullptr;
    if (!hero)
        return;
    const Attributes has = hero->attributes(request.world.catalogue);
    // The zeros are critical hits, the four base abilities with their additions, and stamina, which no card shows.
    const Value values = Value::array({hero->shape, has.attack, has.defence, has.hit, has.dodge, 0, has.speed, 0, 0, 0,
        0, 0, 0, 0, 0, hero->level, hero->troop, 0, has.life});
    request.reply(Value::object({{"hero", Value::array({hero->id, hero->grade})}, {"inf", values},
        {"eq", wornPieces(*hero, request.world.catalogue)}, {"sk", Value::array()}}));
}

void describeItem(const Request& request) {
    const int id = request["iid"].toInt();
    const ItemKind* item = request.world.catalogue.item(id);
    if (!item)
        return;
    // The level goes under a different key for mines than for other items; the value comes from
    // the same field.
    Value record = Value::object({{"id", id}, {"name", item->name}, {"des", item->description},
        {"type", item->category}, {"price", item->sellPrice}, {isMine(id) ? "lmpow" : "lv", item->level}});
    // Only equipment gets this key. An empty list of troops is sent as a list holding a single 0,
    // not as an empty one.
    if (const EquipmentKind* piece = request.world.catalogue.equipment(id))
        record.set("job", piece->troops.empty() ? Value::array({0}) : Value::arrayOf(piece->troops));
    request.reply(record);
}

} // namespace

void installTips(World& world) {
    world.on(CProtocol::MSG_NET_GET_BROAD_HERO, describeHero);
    world.on(CProtocol::MSG_NET_ITEM_INFO, describeItem);
    // Both wear replies echo the fields of the request without looking anything up, so the ids in
    // them are not checked here.
    world.on(CProtocol::MSG_HERO_ITEM_ENDURE, [](const Request& request) {
        request.reply(Value::array({request["hid"], request["pos"], request["iid"], noWear}));
    });
    world.on(CProtocol::MSG_BAG_ITEM_ENDURE, [](const Request& request) {
        request.reply(Value::array({request["pos"], request["iid"], noWear}));
    });
}

} // namespace velbor::sandbox
