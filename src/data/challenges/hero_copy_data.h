#pragma once

#include "core/lifetime.h"
#include "core/value.h"

#include <optional>
#include <vector>

namespace velbor {

/// How far the player has come in the hero copies, as the server says when the screen is asked for.
struct HeroCopyProgress {
    /// The highest copy open, and the copy and level in progress.
    int maxHeroId = 0;
    int heroId = 0;
    int level = 0;
    /// The attempts used today.
    int freeTimes = 0;
    int itemTimes = 0;

    static HeroCopyProgress from(const Value& content);
};

/// The copy and level in progress after a fight, and the scores of that copy's levels.
struct HeroCopyScores {
    struct Entry {
        int level = 0;
        int score = 0;
    };

    int heroId = 0;
    int level = 0;
    std::vector<Entry> scores{};
};

/// The enemy line-up of a level.
struct CopyArmy {
    struct Unit {
        /// The position and the troop id.
        int index = 0;
        int army = 0;
        int count = 0;
    };

    int id = 0;
    std::vector<Unit> army{};
};

/// The hero copies and the tower.
struct HeroCopyData : PerLogin<HeroCopyData> {
    HeroCopyProgress initData;
    /// Starts as `initData` says; the screen raises it when the newest copy is passed.
    int maxHeroId = 0;
    /// Nothing until the first fight.
    std::optional<HeroCopyScores> levelScore;
    std::vector<CopyArmy> armyData;
    /// 1 from the request for a fight until the next scores arrive, so that a second tap sends nothing.
    int couldFight = 0;

    Value towerInfo;
    int maxTowerLevel = 0;
    int currTowerLevel = 0;

    /// Sets `initData` and `maxHeroId`.
    void processCopyInfo(const Value& content);
    /// These two also refresh the hero-copy screen.
    void processLevelScore(const Value& content);
    void processArmyData(const Value& content);
    void processTowerInfo(const Value& content);

    /// 0 for a level without a score, and for any copy but the one in progress.
    int getLevelScore(int copyId, int levelId) const;
    /// The first line-up that arrived for the level, or null.
    const std::vector<CopyArmy::Unit>* getArmyData(int levelId) const;
    bool hasArmyInfo(int levelId) const { return getArmyData(levelId) != nullptr; }
};

} // namespace velbor
