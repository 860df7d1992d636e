/*
 * Resolves a whole battle at once, files it in an archive held in the world's state, and turns it
 * into messages for the client. The opening message carries the units, the scores and the spoils,
 * while the turns are described separately, one round at a time, from the archived battle. Replays
 * and round requests therefore work only as long as the archive still holds the fight.
 */
#include "sandbox/game/fights.h"

#include "net/message_ids.h"
#include "sandbox/game/dialogs.h"
#include "sandbox/game/world.h"

#include <algorithm>

namespace velbor::sandbox {
namespace {

constexpr std::size_t keptOfEachKind = 100;
constexpr int fullMorale = 100;

struct PastFight {
    int id = 0;
    int attacker = 0;
    int opponent = 0;
    int background = 1;
    Battle battle;
    Spoils gained;
};

/// The latest fights. Each kind has a shelf of its own, so that a run of quick fights does not empty the arena's log.
struct Archive {
    // A full shelf drops its oldest fight before taking the new one. The deque keeps references to
    // its other elements valid while it grows and shrinks at the ends, so the returned reference
    // holds until this fight itself is dropped, after a hundred later ones of its kind.
    const PastFight& keep(FightEnded::Kind kind, PastFight fight) {
        auto& shelf = shelves[kind];
        if (shelf.size() == keptOfEachKind)
            shelf.pop_front();
        return shelf.emplace_back(std::move(fight));
    }

    // An id does not tell the kind of its fight, so the shelves are searched one after another.
    const PastFight* find(int fightId) const {
        for (const auto& [kind, shelf] : shelves)
            if (const auto found = std::ranges::find(shelf, fightId, &PastFight::id); found != shelf.end())
                return &*found;
        return nullptr;
    }

    std::map<FightEnded::Kind, std::deque<PastFight>> shelves;
};

Value describe(const PastFight& fight) {
    const Battle& battle = fight.battle;
    Value mines = Value::array();
    for (const auto& [position, itemId] : battle.mines)
        mines.append(Value::array({itemId, position}));
    Value units = Value::array();
    for (const Battle::Unit& unit : battle.units) {
        const Fighter& who = unit.fighter;
        units.append(Value::array({unit.id, who.shape, who.name, who.grade, who.troop, who.attributes.life, fullMorale,
            unit.start.x(), unit.start.y()}));
    }
    // Up to 50 points for the harm done, and up to 50 for the life kept.
    const int attackScore = (100 - battle.percentLeft(false)) / 2;
    // With 30 percent left to the defenders and 75 to the attackers, the scores are 35 and 37; the
    // half is dropped.
    const int defenceScore = battle.percentLeft(true) / 2;
    const Spoils& gained = fight.gained;
    return Value::object({
        {"fid", Value::array({fight.id, fight.background, fight.attacker, fight.opponent, int{battle.outcome}, mines})},
        {"num", battle.rounds.size()},
        {"aad", Value::array({attackScore, defenceScore, gained.exp, Value::arrayOf(gained.items), gained.copper})},
        {"base", units},
    });
}

Value describe(const std::vector<Battle::Hit>& hits) {
    Value rows = Value::array();
    for (const Battle::Hit& hit : hits)
        rows.append(Value::array({hit.unit, hit.place.x(), hit.place.y(), hit.change}));
    return rows;
}

Value describe(const Battle::Turn& turn) {
    const auto [from, to] = std::pair{turn.from, turn.to};
    Value entry = Value::object({{"ap", Value::array({turn.unit, from.x(), from.y(), to.x(), to.y()})}});
    if (!turn.hits.empty())
        entry.set("hurt", describe(turn.hits));
    // An empty list of hits leaves "hurt" out, but a blast is reported even when it hit nobody. It
    // is placed where the turn's movement ended.
    if (turn.blast)
        entry.set("bomb", Value::array({to.x(), to.y(), describe(*turn.blast)}));
    return entry;
}

Stacks oneOfEach(const std::vector<int>& itemIds) {
    Stacks stacks;
    for (const int itemId : itemIds)
        stacks.push_back({itemId});
    return stacks;
}

// Items are dropped from the end of the list until the rest fit together, so the earlier ones take
// precedence. Copper and experience are untouched, and the encounter keeps its own list because
// this works on a copy.
Spoils whatFits(const Player& player, Spoils spoils) {
    while (!spoils.items.empty() && !player.bag.hasRoomFor(oneOfEach(spoils.items)))
        spoils.items.pop_back();
    return spoils;
}

// The role is paid first, so a level that it gains here already counts for the heroes' lag and for
// their level cap. With 100 experience and a role at level 30, a hero at level 27 gets 100 * (1 +
// 2 * 3) = 700, and one at level 30 gets 100.
void paySpoils(Player& player, const Spoils& spoils, bool isShown) {
    grant(player, {.copper = spoils.copper, .exp = spoils.exp, .items = oneOfEach(spoils.items), .fromFight = isShown});
    // The story lifts the role faster than fights do, so a hero learns the faster the further it lags.
    for (Hero* hero : player.formation())
        hero->gainExp(spoils.exp * (1 + 2 * std::max(player.level - hero->level, 0)), player.level);
}

} // namespace

std::optional<FightResult> fight(Player& player, const Encounter& encounter) {
    World& world = player.world;
    const Army attackers = armyOf(player);
    if (attackers.empty()) {
        tell(player, noFormation);
        return std::nullopt;
    }

    Battle battle = simulate(attackers, encounter.defenders, armedMines(player), world.catalogue);
    for (const int mine : battle.spentMines)
        player.bag.remove({mine});
    // Read now, because the battle is moved into the archive below and must not be used
    // afterwards.
    const bool won = battle.outcome == Battle::victory;
    // The spent mines have already left the bag, so the room they free counts for the spoils. A
    // lost fight gets empty spoils, which makes the payment below one of zeros.
    const FightResult result{world.newId(), won, won ? whatFits(player, encounter.spoils) : Spoils{}};
    const PastFight& kept = world.state<Archive>().keep(encounter.kind,
        {result.id, player.id, encounter.opponent, encounter.background, std::move(battle), result.gained});

    if (encounter.isShown)
        player.send(CProtocol::MSG_FIGHT_EX_START, describe(kept));
    paySpoils(player, result.gained, encounter.isShown);
    // Raised for defeats and for fights that were not shown as well, and after the payment, so
    // listeners find the spoils already granted.
    world.raise(player, FightEnded{encounter.kind, won, encounter.opponent});
    return result;
}

bool replayFight(Player& viewer, int fightId) {
    const PastFight* past = viewer.world.state<Archive>().find(fightId);
    if (past)
        viewer.send(CProtocol::MSG_FIGHT_EX_START, describe(*past));
    return past != nullptr;
}

// The pointer leads into the archive and must not be kept across later fights, which may push this
// one out.
const Battle* findBattle(World& world, int fightId) {
    const PastFight* past = world.state<Archive>().find(fightId);
    return past ? &past->battle : nullptr;
}

// Rounds count from 1 and the vector from 0: of five rounds, round 5 reads index 4, while 0 or 6
// gives an empty list. The requested number is echoed either way, also for a fight no longer kept.
Value describeRound(World& world, int fightId, int round) {
    Value actions = Value::array();
    if (const Battle* battle = findBattle(world, fightId); battle && round >= 1 && round <= std::ssize(battle->rounds))
        for (const Battle::Turn& turn : battle->rounds[round - 1])
            actions.append(describe(turn));
    return Value::object({{"idx", round}, {"inf", actions}});
}

} // namespace velbor::sandbox
