#pragma once

#include <cstdint>
#include <span>

namespace velbor {

/// The arena's ranks down to `lastRank` get `base` merit, less `step` for each rank.
struct ArenaBand {
    int lastRank;
    int base;
    int step;
};
inline constexpr ArenaBand arenaBands[] = {
    {3, 100000, 10000}, {10, 71000, 1500}, {50, 59950, 450}, {100, 52300, 300}, {521, 27050, 50}};
inline constexpr int leastArenaMerit = 1000;

/// The merit that an arena rank earns, by the arena's tips. It also earns three times as much copper.
constexpr std::int64_t arenaMeritOf(int rank, std::span<const ArenaBand> bands = arenaBands) {
    for (const ArenaBand& band : bands)
        if (rank <= band.lastRank)
            return band.base - std::int64_t{band.step} * rank;
    return leastArenaMerit;
}

} // namespace velbor
