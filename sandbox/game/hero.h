#pragma once

#include "sandbox/game/catalogue.h"

#include <array>

namespace velbor::sandbox {

struct Hero {
    /// The numbers are those on the wire.
    enum Status { onDuty = 1, resting = 2, training = 3 };

    int id = 0;
    QString name{};
    /// Five digits; the last four are the head picture.
    int shape = 0;
    int troop = 1;
    /// 1 to 7.
    int grade = 1;
    int level = 1;
    int exp = 0;
    Status status = onDuty;
    /// The formation cell, 1 to 15; 0 while the hero is not placed.
    int cell = 0;
    /// The item ids worn at body positions 1 to 5; 0 for none.
    std::array<int, 5> worn{};
    /// What books and other lasting boosts have added.
    Attributes boost{};

    /// The training screen works the same curve out for itself.
    int expForNextLevel() const;

    /// Adds experience and takes the levels that it pays for, up to the cap; the surplus beyond that is lost.
    void gainExp(int amount, int levelCap);

    /// With boosts and worn pieces.
    Attributes attributes(const Catalogue& catalogue) const;
};

/// What any unit, hero or enemy, has without equipment.
Attributes bareAttributes(int troop, int grade, int level);

} // namespace velbor::sandbox
