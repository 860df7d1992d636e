#pragma once

#include "sandbox/game/catalogue.h"

#include <map>
#include <vector>

// Who goes into a fight, and with which mines.
namespace velbor::sandbox {

struct Hero;
struct Player;

struct Fighter {
    QString name{};
    /// Five digits; the last four are the head picture.
    int shape = 0;
    int troop = 1;
    int grade = 1;
    Attributes attributes{};
    /// The formation cell, 1 to 15: down each column of five, the rear column first.
    int cell = 3;
    /// A hero is shown under their own name, a common troop under its kind's.
    bool isHero = false;
};
using Army = std::vector<Fighter>;

/// A common troop, as the fight teams list them.
struct Troop {
    int kind = 0;
    int grade = 1;
    int level = 1;
};

/// Item ids by position, 1 to 20: down each column of five, from the middle of the field towards the enemy.
using MineLayout = std::map<int, int>;

/// Where a player has laid mines: `player.state<LaidMines>().layout`. They stay in the bag until they go off, and a
/// place is armed again for as long as the bag has another of its kind.
struct LaidMines {
    explicit LaidMines(Player& player);
    MineLayout layout;
};

/// The laid mines that the player's bag still covers.
MineLayout armedMines(Player& player);

Fighter fighterOf(const Hero& hero, const Catalogue& catalogue);

/// The player's formation, with what the military rank adds to each hero.
Army armyOf(Player& player);

/// Draws up to fifteen troops up from the middle of the front. At 100 percent they match bare heroes of their level.
Army enemyArmy(const Catalogue& catalogue, const std::vector<Troop>& troops, int strengthPercent = 100);

} // namespace velbor::sandbox
