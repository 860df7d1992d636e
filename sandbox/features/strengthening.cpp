// Strengthening equipment. The client takes any reply as a success, so a refusal is a message of its own.

#include "sandbox/feature.h"

namespace velbor::sandbox {
namespace {

constexpr int heroesOnPage = 7;
constexpr int highestLevel = 99;

/// What raising a piece by one level takes: a finer stone every twenty levels, and from level 10 some luck.
struct Step {
    // Level is read from the id first, and the other members are worked out from it, so it must
    // stay declared first. At level 47 the stone is 14050 + 2 = 14052, the count 1 + 7 / 5 = 2,
    // the chance 109 - 47 = 62. The chance is 100 up to level 9 and stops falling at 40 from level
    // 69. Copper grows with the hundreds digit of the id.
    explicit Step(int pieceId)
        : level(strengtheningOf(pieceId)),
          stones{14050 + std::min(level / 20, 2), 1 + level % 20 / 5},
          copper(100 * (level + 1) * (pieceId / 100 % 10 + 1)),
          percent(std::clamp(109 - level, 40, 100)) {}

    int level;
    Stack stones;
    int copper;
    int percent;
};

void sendCost(const Request& request) {
    const int pieceId = request["id"].toInt();
    // An unknown id gets no answer at all, and no Step is made from it.
    if (!request.world.catalogue.equipment(pieceId))
        return;
    const Step step{pieceId};
    const Value need =
        Value::array({step.stones.id, step.stones.count, request.player.bag.count(step.stones.id), step.copper});
    request.reply(Value::object({{"sc", step.percent}, {"need", Value::array().append(need)}}));
}

/// Charges for a try, and tells the player of anything but a success.
bool attempt(Player& player, int pieceId) {
    const Step step{pieceId};
    const auto refuse = [&](const char* why) {
        tell(player, why);
        return false;
    };
    // A piece may reach the player's level but not pass it: at player level 30, a piece of level
    // 29 can still be raised and one of level 30 cannot.
    if (step.level >= std::min(player.level, highestLevel))
        return refuse("这件装备不能再强化了");
    if (player.copper < step.copper)
        return refuse(refusal::noCopper);
    // Copper was tested just above, so a failure here is told as missing stones. Payment comes
    // before the roll, so a failed try still costs the full price.
    if (!pay(player, {.copper = step.copper, .items = {step.stones}}))
        return refuse(refusal::noMaterial);
    if (static_cast<int>(chance::below(100)) >= step.percent)
        return refuse(refusal::strengtheningFailed);
    player.world.raise(player, DeedDone{DeedDone::pieceStrengthened});
    return true;
}

void strengthenInBag(const Request& request) {
    const int pieceId = request["id"].toInt();
    const int position = request["p"].toInt();
    const Stack* held = request.player.bag.at(position);
    // The id must match what lies at that position now, or a request sent before the bag changed
    // would raise some other item.
    if (!held || held->id != pieceId || !isEquipment(pieceId))
        return tell(request.player, "背包里没有这件装备");
    if (!attempt(request.player, pieceId))
        return;
    // The level is part of the id, so one level up is the next id, put in the same place.
    request.player.bag.replaceAt(position, pieceId + 1);
    request.reply(Value::array({position, pieceId + 1}));
}

void strengthenWorn(const Request& request) {
    const int pieceId = request["id"].toInt();
    const int slot = request["p"].toInt();
    Hero* hero = request.player.hero(request["hid"].toInt());
    // Slots count from 1 in messages and from 0 in worn. The range is tested before worn is
    // indexed.
    if (!hero || slot < 1 || slot > std::ssize(hero->worn) || hero->worn[slot - 1] != pieceId || !isEquipment(pieceId))
        return tell(request.player, "武将没有穿戴这件装备");
    // The increment changes the worn piece itself, and the reply carries the new id.
    if (attempt(request.player, pieceId))
        request.reply(Value::array({hero->id, slot, ++hero->worn[slot - 1]}));
}

void listHeroes(const Request& request) {
    const auto& heroes = request.player.heroes;
    // Rounds up: 15 heroes give 21 / 7 = 3 pages. With no heroes it is still 1, which keeps the
    // clamp below from getting an upper bound under its lower one.
    const int pages = std::max(1, (static_cast<int>(heroes.size()) + heroesOnPage - 1) / heroesOnPage);
    const int page = std::clamp(request["page"].toInt(), 1, pages);
    Value listed = Value::array();
    for (const Hero& hero : heroes | std::views::drop((page - 1) * heroesOnPage) | std::views::take(heroesOnPage))
        listed.append(Value::array({hero.id, hero.name, hero.grade}));
    request.reply(Value::object({{"page", page}, {"total", pages}, {"heros", listed}}));
}

void listPiecesInBag(const Request& request) {
    Value pieces = Value::array();
    for (const auto& [position, stack] : request.player.bag.stacks())
        if (const ItemKind* item = request.world.catalogue.item(stack.id); item && isEquipment(stack.id))
            pieces.append(Value::array({position, stack.id, item->picture, item->name}));
    request.reply(pieces);
}

} // namespace

void installStrengthening(World& world) {
    world.on(CProtocol::MSG_GET_PAGE_HEROS, listHeroes);
    world.on(CProtocol::MSG_GET_HERO_EQUIPS_EX, listPiecesInBag);
    world.on(CProtocol::MSG_NET_HERO_ITEM, sendCost);
    world.on(CProtocol::MSG_UPGRADE_HERO_ITEM, strengthenInBag);
    world.on(CProtocol::MSG_UPGRADE_A_HERO_ITEM, strengthenWorn);
}

} // namespace velbor::sandbox
