/*
 * Plays a whole fight at once and records it for replay. Both armies are deployed on one board,
 * then rounds run until a side has fallen or the round limit is reached. In a round the living act
 * from fastest to slowest: a unit either heals, or walks towards its nearest foe, perhaps onto a
 * mine, and strikes if it can. Turns change the units in the Battle directly and pass them around
 * by pointer, so nobody may be deployed once the rounds have begun.
 */
#include "sandbox/game/battle.h"

#include "core/random.h"

#include <QRect>

#include <algorithm>

namespace velbor::sandbox {
namespace {

using Unit = Battle::Unit;
using Hits = std::vector<Battle::Hit>;

constexpr int columns = 14;
constexpr int rows = 5;
constexpr int formationColumns = 3;
constexpr int firstMineColumn = 8;
constexpr int mostRounds = 20;
/// The client tells a hero from a common troop by the id.
constexpr int firstHeroId = 9001;
/// From this id on, a mine blasts along its row; the others blast along their column.
constexpr int firstRowMine = 60000;

struct Weapon {
    int reach = 3;
    /// Cells a turn.
    int pace = 3;
    /// Also strikes, at half strength, whoever stands next to the target.
    bool bursts = false;
    // Healing ignores reach. A healer with nobody to heal fights with the default reach and pace.
    bool heals = false;
};

Weapon weaponOf(int troop) {
    const auto isOneOf = [troop](std::initializer_list<int> kinds) { return std::ranges::count(kinds, troop) > 0; };
    if (isOneOf({1, 2, 20, 34, 36, 43, 44}))
        return {.reach = 1, .pace = 4};
    if (isOneOf({25, 26, 27}))
        return {.reach = 1, .pace = 5};
    if (isOneOf({13, 14, 15, 28, 29, 30}))
        return {.reach = 6, .pace = 2, .bursts = true};
    if (isOneOf({9, 10, 39}))
        return {.reach = 5, .pace = 2};
    if (isOneOf({7, 8, 23, 24}))
        return {.reach = 4, .pace = 2};
    if (isOneOf({16, 17, 31}))
        return {.heals = true};
    return troop == 41 ? Weapon{.reach = 2, .bursts = true} : Weapon{};
}

// Counts steps along columns and rows, so a diagonal neighbour is 2 away and a reach of 1 does not
// touch it.
int distance(QPoint from, QPoint to) {
    return (to - from).manhattanLength();
}

// Mirrors the formation for the defenders. Cell 8 has index 7, so it is column 2, row 3 for an
// attacker and column 13, row 3 for a defender. Cells out of range are clamped to 1 or 15.
QPoint placeOfCell(int cell, bool attacks) {
    const int index = std::clamp(cell, 1, formationColumns * rows) - 1;
    const int fromEdge = 1 + index / rows;
    return {attacks ? fromEdge : columns + 1 - fromEdge, 1 + index % rows};
}

// Column 8, row 1 is position 1 and column 11, row 5 is position 20. Columns to the left give 0 or
// less and those to the right 21 or more, so they cannot be mistaken for a mine's place.
int positionOf(QPoint place) {
    return (place.x() - firstMineColumn) * rows + place.y();
}

/// A blow's damage, or 0 for a miss.
int rollDamage(const Attributes& striker, const Attributes& target) {
    // A hit of 140 against a dodge of 30 gives 92 + 10 - 10 = 92 percent.
    const int hitPercent = std::clamp(92 + (striker.hit - 100) / 4 - target.dodge / 3, 65, 97);
    if (chance::below(100) >= hitPercent)
        return 0;
    // A quarter of the attack gets through any defence: 100 against 60 deals 65, but against 110
    // it deals 25 and not 15. After the random spread a blow that lands still does at least 1,
    // because 0 means a miss.
    const int damage = std::max(striker.attack * 5 / 4 - target.defence, striker.attack / 4);
    return std::max(damage * chance::between(88, 112) / 100, 1);
}

// The life stays between 0 and full, but the Hit reports the change as asked: a unit with 30 life
// that takes 50 ends at 0 and is shown losing 50.
Battle::Hit changeLife(Unit& unit, int change) {
    unit.life = std::clamp(unit.life + change, 0, unit.fighter.attributes.life);
    return {unit.id, unit.place, change};
}

// Good for one fight, since fightItOut moves the battle out.
class Simulator {
public:
    Simulator(const MineLayout& mines, const Catalogue& catalogue) : catalogue(catalogue), buried(mines) {
        battle.mines = mines;
    }

    void deploy(const Army& army, bool attacks) {
        for (const Fighter& fighter : army) {
            const QPoint place = placeOfCell(fighter.cell, attacks);
            // Both sides share one count, which keeps the ids unique across the field.
            const int id = static_cast<int>(battle.units.size()) + (fighter.isHero ? firstHeroId : 1);
            // A fighter whose cell is already taken is left out of the fight.
            if (isFree(place))
                battle.units.push_back({id, fighter, attacks, place, place, fighter.attributes.life});
        }
    }

    Battle fightItOut() {
        // Even a fight against nobody records one round, with no turns in it. If both sides are
        // empty, the attackers lose.
        do
            battle.rounds.push_back(playRound());
        while (!isDecided() && std::ssize(battle.rounds) < mostRounds);
        if (isDecided())
            battle.outcome = living(true).empty() ? Battle::defeat : Battle::victory;
        return std::move(battle);
    }

private:
    std::vector<Unit*> living(bool attackers) {
        std::vector<Unit*> side;
        for (Unit& unit : battle.units)
            if (unit.attacks == attackers && unit.life > 0)
                side.push_back(&unit);
        return side;
    }

    bool isDecided() { return living(true).empty() || living(false).empty(); }

    // The fallen do not block a cell.
    bool isFree(QPoint place) const {
        const auto standsThere = [place](const Unit& unit) { return unit.life > 0 && unit.place == place; };
        return QRect{1, 1, columns, rows}.contains(place) && std::ranges::none_of(battle.units, standsThere);
    }

    bool treadsOnMine(const Unit& unit) const { return !unit.attacks && buried.contains(positionOf(unit.place)); }

    Battle::Round playRound() {
        std::vector<Unit*> order;
        for (Unit& unit : battle.units)
            order.push_back(&unit);
        // Equal speeds keep the order of deployment, so attackers go before defenders.
        std::ranges::stable_sort(order, std::greater{}, [](Unit* unit) { return unit->fighter.attributes.speed; });

        Battle::Round round;
        // A unit may fall before its turn comes, so life is checked here and not when the order is
        // made. Stopping once the fight is decided guarantees that nearestFoe finds someone.
        for (Unit* unit : order)
            if (unit->life > 0 && !isDecided())
                round.push_back(playTurn(*unit));
        return round;
    }

    Battle::Turn playTurn(Unit& unit) {
        const Weapon weapon = weaponOf(unit.fighter.troop);
        Battle::Turn turn{.unit = unit.id, .from = unit.place, .to = unit.place};
        // Healing takes the whole turn, and the patient may be the healer.
        if (Unit* patient = weapon.heals ? worstWounded(unit.attacks) : nullptr) {
            turn.hits = {changeLife(*patient, unit.fighter.attributes.attack / 2)};
            return turn;
        }

        Unit& target = nearestFoe(unit);
        advance(unit, target.place, weapon);
        turn.to = unit.place;
        if (treadsOnMine(unit))
            turn.blast = setOffMine(unit.place);
        // The blast may have killed the walker. It cannot have hurt the target, as mines harm only
        // defenders and a defender's target is an attacker.
        if (unit.life > 0 && distance(unit.place, target.place) <= weapon.reach)
            turn.hits = strike(unit, target, weapon);
        return turn;
    }

    /// Null while everyone has over half their life.
    Unit* worstWounded(bool attackers) {
        // Rounds down, so 101 of 200 counts as 50 and is still healed.
        const auto percent = [](Unit* unit) { return 100 * unit->life / unit->fighter.attributes.life; };
        Unit* worst = std::ranges::min(living(attackers), {}, percent);
        return percent(worst) <= 50 ? worst : nullptr;
    }

    // Among equally near foes, the one with the least life is chosen.
    Unit& nearestFoe(const Unit& unit) {
        return *std::ranges::min(living(!unit.attacks), {}, [&](Unit* foe) {
            return std::pair{distance(unit.place, foe->place), foe->life};
        });
    }

    /// Walks until the goal is in reach, the pace is spent or a mine is underfoot.
    void advance(Unit& unit, QPoint goal, const Weapon& weapon) {
        for (int step = 0; step < weapon.pace && distance(unit.place, goal) > weapon.reach; ++step) {
            unit.place = nextStep(unit.place, goal);
            if (treadsOnMine(unit))
                return;
        }
    }

    /// The free neighbour nearest to the goal. Straight on wins a tie, so that a side keeps its rows until it closes.
    QPoint nextStep(QPoint from, QPoint goal) const {
        // A straight step must bring the goal nearer. A diagonal is taken only when no straight
        // step does, and may merely keep the distance: from (5,3) to (9,3) with (6,3) occupied,
        // the unit goes to (6,4), still 4 away. With no such cell it stays put.
        QPoint best = from;
        for (const QPoint offset : {QPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const QPoint next = from + offset;
            const bool isDetour = offset.manhattanLength() > 1;
            if (isFree(next) && (isDetour ? best == from && distance(next, goal) <= distance(from, goal)
                                          : distance(next, goal) < distance(best, goal)))
                best = next;
        }
        return best;
    }

    Hits setOffMine(QPoint place) {
        // Taking the mine out of the ground makes it go off only once; battle.mines keeps the full
        // layout. The caller must have checked that a mine lies here.
        const int itemId = buried.extract(positionOf(place)).mapped();
        battle.spentMines.push_back(itemId);
        const ItemKind* kind = catalogue.item(itemId);
        const int power = kind ? kind->level : 0;

        Hits hits;
        // Hits defenders up to two cells away along the line, the one who trod on it included.
        // Power 300 costs a victim with a full life of 2000 300 + 200 = 500; an unknown item still
        // costs the tenth.
        for (Unit* victim : living(false)) {
            const QPoint offset = victim->place - place;
            const bool isInLine = (itemId >= firstRowMine ? offset.y() : offset.x()) == 0;
            if (isInLine && offset.manhattanLength() <= 2)
                hits.push_back(changeLife(*victim, -(power + victim->fighter.attributes.life / 10)));
        }
        return hits;
    }

    Hits strike(const Unit& unit, Unit& target, const Weapon& weapon) {
        const auto damageTo = [&](const Unit& foe) {
            return rollDamage(unit.fighter.attributes, foe.fighter.attributes);
        };
        Hits hits{changeLife(target, -damageTo(target))};
        // The target is at distance 0 from itself, so it is not struck twice. Each neighbour gets
        // a roll of its own, even if the main blow missed.
        for (Unit* foe : living(target.attacks))
            if (weapon.bursts && distance(foe->place, target.place) == 1)
                hits.push_back(changeLife(*foe, -damageTo(*foe) / 2));
        return hits;
    }

    const Catalogue& catalogue;
    MineLayout buried;
    Battle battle;
};

} // namespace

// Rounds down, so a side with 1 life left of 500 has 0 percent without being beaten.
int Battle::percentLeft(bool attackers) const {
    std::int64_t left = 0;
    std::int64_t whole = 0;
    for (const Unit& unit : units)
        if (unit.attacks == attackers) {
            left += unit.life;
            whole += unit.fighter.attributes.life;
        }
    return whole > 0 ? static_cast<int>(100 * left / whole) : 0;
}

Battle simulate(const Army& attackers, const Army& defenders, const MineLayout& mines, const Catalogue& catalogue) {
    Simulator simulator{mines, catalogue};
    simulator.deploy(attackers, true);
    simulator.deploy(defenders, false);
    return simulator.fightItOut();
}

} // namespace velbor::sandbox
