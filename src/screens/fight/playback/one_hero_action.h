#pragma once

#include "core/value.h"

#include <optional>
#include <vector>

// What a round is made of. Columns (x) and rows (y) count from 1, and are the server's: they may lie off the field.
namespace velbor {

struct OneHeroMove {
    int oldx = 0;
    int oldy = 0;
    int newx = 0;
    int newy = 0;
};

/// One hit on whoever stands in a cell.
struct OneNormalAttack {
    int posx = 0;
    int posy = 0;
    /// The change of HP: damage is negative, 0 is a miss.
    int hurt = 0;
};
using Attacks = std::vector<OneNormalAttack>;

struct OneBombAction {
    int bombX = 0;
    int bombY = 0;
    Attacks hurt{};
};

/// One unit's turn: a move, the blast of a mine that it stepped on, an attack. Each may be missing.
struct OneHeroAction {
    int id = 0;
    std::optional<OneHeroMove> move;
    std::optional<OneBombAction> bombAttack;
    Attacks attacks;
    /// True when nothing, or nothing more, of the kind is to be played.
    bool moveFinished = true;
    bool bombFinished = true;
    bool attackFinished = true;

    /// Reads {ap: [id, old column, old row, new column, new row], hurt, bomb}.
    void init(const Value& entry);
    void genMove(int unitId, int ox, int oy, int nx, int ny);
    /// Reads a list of [unused, column, row, change].
    void genAttacks(const Value& list);
    /// Reads [column, row, list of hits].
    void genBombAttack(const Value& data);
};

} // namespace velbor
