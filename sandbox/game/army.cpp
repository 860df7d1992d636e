/*
 * Builds the two sides of a fight as lists of fighters and tells which of a player's mines are
 * ready. A player's army comes from the heroes in formation, with a bonus for rank added to each.
 * An enemy army comes from a list of troops, scaled by a percentage and placed on fixed cells. The
 * mine layout is kept as player state and checked against the bag on each call.
 */
#include "sandbox/game/army.h"

#include "sandbox/game/world.h"

#include <algorithm>

namespace velbor::sandbox {
namespace {

/// Staggered from the front back, so that a small band does not stand in one clump.
constexpr int enemyCells[] = {13, 6, 10, 2, 4, 11, 15, 8, 12, 14, 7, 9, 1, 3, 5};
constexpr int shapeOfHeadZero = 10000;

Attributes rankBenefit(int rank) {
    return {.life = 10 * rank, .attack = 2 * rank, .defence = rank};
}

} // namespace

LaidMines::LaidMines(Player& player) {
    if (player.account == Account::member)
        layout = {{18, 51110}, {11, 52110}};
    else if (player.account == Account::veteran)
        layout = {{18, 51310}, {16, 61110}, {15, 52110}, {12, 53111}, {4, 51110}};
}

// Counts each kind as it goes and arms a mine only while the bag can cover it: with three of a
// kind laid and two in the bag, the third is left out. Nothing is taken from the bag.
MineLayout armedMines(Player& player) {
    MineLayout armed;
    std::map<int, int> used;
    for (const auto& [position, itemId] : player.state<LaidMines>().layout)
        if (++used[itemId] <= player.bag.count(itemId))
            armed[position] = itemId;
    return armed;
}

Fighter fighterOf(const Hero& hero, const Catalogue& catalogue) {
    return {.name = hero.name,
        .shape = hero.shape,
        .troop = hero.troop,
        .grade = hero.grade,
        .attributes = hero.attributes(catalogue),
        .cell = hero.cell > 0 ? hero.cell : enemyCells[0],
        .isHero = true};
}

Army armyOf(Player& player) {
    Army army;
    for (const Hero* hero : player.formation())
        army.emplace_back(fighterOf(*hero, player.world.catalogue)).attributes += rankBenefit(player.rank);
    return army;
}

Army enemyArmy(const Catalogue& catalogue, const std::vector<Troop>& troops, int strengthPercent) {
    Army army;
    for (const Troop& troop : troops) {
        const TroopKind* kind = catalogue.troop(troop.kind);
        // An unknown kind is skipped without using up a cell. Once all the cells are taken,
        // further troops are dropped, which keeps the index into enemyCells in range.
        if (!kind || army.size() == std::size(enemyCells))
            continue;
        Attributes attributes = bareAttributes(troop.kind, troop.grade, troop.level);
        // Only life and attack are scaled, and neither falls below 1: at 40 percent, 250 becomes
        // 100, and 2 becomes 1 instead of 0.
        for (int* figure : {&attributes.life, &attributes.attack})
            *figure = std::max(*figure * strengthPercent / 100, 1);
        army.push_back({.name = kind->name,
            .shape = shapeOfHeadZero + kind->picture,
            .troop = troop.kind,
            .grade = troop.grade,
            .attributes = attributes,
            .cell = enemyCells[army.size()]});
    }
    return army;
}

} // namespace velbor::sandbox
