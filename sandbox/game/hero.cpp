/*
 * Computes the fighting attributes of units and the growth of heroes. Bare figures follow from
 * troop, grade and level; a hero adds boosts and equipment on top, unscaled by troop or grade.
 */
#include "sandbox/game/hero.h"

#include <algorithm>

namespace velbor::sandbox {
namespace {

/// Each pair of troop kinds, a basic and an advanced one, leans its own way: percentages of the common figures.
constexpr std::array<Attributes, 5> leanings{{
    {.life = 115, .attack = 95, .defence = 110, .hit = 100, .dodge = 100, .speed = 100},
    {.life = 100, .attack = 105, .defence = 95, .hit = 100, .dodge = 120, .speed = 125},
    {.life = 90, .attack = 115, .defence = 85, .hit = 110, .dodge = 100, .speed = 100},
    {.life = 85, .attack = 130, .defence = 85, .hit = 95, .dodge = 80, .speed = 80},
    {.life = 105, .attack = 90, .defence = 100, .hit = 100, .dodge = 110, .speed = 105},
}};

} // namespace

Attributes bareAttributes(int troop, int grade, int level) {
    // Troops 1 and 2 share the first row, 9 and 10 the last, and 11 wraps round to the first. Zero
    // or less is treated as 1.
    const Attributes& leaning = leanings[(std::max(troop, 1) - 1) / 2 % leanings.size()];
    const int quality = 90 + 10 * grade + (troop % 2 == 0 ? 10 : 0);
    // Multiplies before dividing, to lose less to rounding. For troop 2, grade 3, level 10,
    // quality is 130 and life is 360 * 115 * 130 / 10000 = 538.
    const auto scaled = [quality](int figure, int percent) { return figure * percent * quality / 10'000; };
    return {.life = scaled(120 + 24 * level, leaning.life),
        .attack = scaled(34 + 7 * level, leaning.attack),
        .defence = scaled(10 + 3 * level, leaning.defence),
        .hit = scaled(80 + level, leaning.hit),
        .dodge = scaled(5 + level / 2, leaning.dodge),
        .speed = scaled(20 + level, leaning.speed)};
}

int Hero::expForNextLevel() const {
    if (level < 20)
        return 10 * level * level + 20 * level;
    const int n = level - 14;
    return 50 * n * n * n + 20 * n * n + 10 * n - 5000;
}

// One amount can pay for several levels: 150 at level 1 with no experience costs 30, then 80, and
// leaves 40 at level 3. At the cap, experience stops at the cost of the next level.
void Hero::gainExp(int amount, int levelCap) {
    exp += amount;
    while (level < levelCap && exp >= expForNextLevel()) {
        exp -= expForNextLevel();
        ++level;
    }
    exp = std::min(exp, expForNextLevel());
}

Attributes Hero::attributes(const Catalogue& catalogue) const {
    Attributes total = bareAttributes(troop, grade, level);
    total += boost;
    for (const int piece : worn)
        if (const EquipmentKind* kind = catalogue.equipment(piece))
            total += kind->bonusAt(strengtheningOf(piece));
    return total;
}

} // namespace velbor::sandbox
