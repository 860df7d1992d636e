#pragma once

#include "core/lifetime.h"
#include "data/records.h"

namespace velbor {

/// The player's arena challenges of the day, and the reward that waits.
struct ArenaData : PerLogin<ArenaData> {
    static constexpr int noReward = -1;
    static constexpr int freeChallenges = 10;
    static constexpr int mostBought = 15;

    /// The rank whose reward can be taken, when above 0.
    int rewardRank = noReward;
    /// Free challenges used, challenges bought, and bought ones used.
    int fightTimes = 0;
    int addTimes = 0;
    int fightTimesEx = 0;

    int challengesLeft() const { return clampedSum(freeChallenges, double(addTimes) - fightTimes - fightTimesEx); }
    bool canBuyMore() const { return addTimes < mostBought; }
};

} // namespace velbor
