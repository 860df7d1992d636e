#pragma once

#include <algorithm>
#include <array>

// How many heroes and mines a military rank may take into a fight.
namespace velbor::RankLimits {

inline constexpr int mostHeroes = 5;

constexpr int heroes(int rank) {
    constexpr std::array ranksThatAddOne{3, 5, 8, 11};
    return 1 + static_cast<int>(std::ranges::count_if(ranksThatAddOne, [rank](int each) { return rank >= each; }));
}

/// What the formation's label says. It is negative when the server placed more than the rank allows, and 0 throughout
/// rank 0, although one hero may stand there.
constexpr int heroesLeft(int rank, int placed) {
    return rank < 1 ? 0 : heroes(rank) - placed;
}

/// None for a rank beyond the highest.
constexpr int mines(int rank) {
    constexpr std::array lastRankOfEachStep{4, 8, 11, 14, 17, 21, 25, 29, 33, 40};
    const auto step = std::ranges::lower_bound(lastRankOfEachStep, rank);
    return step == lastRankOfEachStep.end() ? 0 : 1 + static_cast<int>(step - lastRankOfEachStep.begin());
}

} // namespace velbor::RankLimits
