#pragma once

#include "sandbox/game/army.h"

#include <QPoint>

#include <optional>

// The fight simulator: two armies on a field of 14 by 5 cells. It changes nothing in the world; see fights.h for that.
namespace velbor::sandbox {

/// What happened in a fight. A place is a column and a row, both from 1.
struct Battle {
    /// The numbers are those on the wire.
    enum Outcome { victory = 2, defeat = 3, stalemate = 4 };

    struct Unit {
        int id = 0;
        Fighter fighter{};
        bool attacks = false;
        QPoint start{};
        /// These two are as the fight left them.
        QPoint place{};
        int life = 0;
    };
    struct Hit {
        int unit = 0;
        QPoint place{};
        /// Of the life: 0 is a miss.
        int change = 0;
    };
    /// One unit's turn: it walks, may set off a mine where it stops, and strikes or heals.
    struct Turn {
        int unit = 0;
        QPoint from{};
        QPoint to{};
        std::optional<std::vector<Hit>> blast{};
        std::vector<Hit> hits{};
    };
    using Round = std::vector<Turn>;

    /// The percentage of its life that a side has kept.
    int percentLeft(bool attackers) const;

    std::vector<Unit> units;
    MineLayout mines;
    /// The item ids of the mines that went off.
    std::vector<int> spentMines;
    std::vector<Round> rounds;
    Outcome outcome = stalemate;
};

/// The mines are the attackers': they lie in the defenders' way, and go off only under them.
Battle simulate(const Army& attackers, const Army& defenders, const MineLayout& mines, const Catalogue& catalogue);

} // namespace velbor::sandbox
