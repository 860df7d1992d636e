#pragma once

#include <QString>

#include <vector>

namespace velbor {

class Spreadsheet;

/// One troop of an NPC's fight team.
struct TeamEnemy {
    /// Troop kind.
    int id = 0;
    QString name;
    /// Grade (pinjie).
    int pj = 0;
    int lvl = 0;

    bool operator==(const TeamEnemy&) const = default;
};

struct TeamReward {
    /// The item ids under which copper and experience are shown.
    static constexpr int copperId = 19900;
    static constexpr int experienceId = 19911;

    int itemId = 0;
    int count = 0;

    bool operator==(const TeamReward&) const = default;
};

/// The troops that an NPC fights with, and what beating them pays.
struct fightTeamInfo {
    int teamId = 0;
    QString teamName;
    std::vector<TeamEnemy> enemy;
    int rewardTB = 0;
    int rewardExp = 0;
    /// At most two item ids.
    std::vector<int> rewardItem;

    /// Reads comma-separated triples of troop kind, grade and level. A broken triple leaves no enemies at all.
    void handleEnemyInfo(const QString& text);
};

/// The table of `cfg/fightTeam.xml`. An unknown team has no enemies and no rewards.
struct FightTeams {
    std::vector<fightTeamInfo> allFightTeams;

    /// The troop table must have been read: it names the enemies.
    void processFightTeamInfo(const Spreadsheet& sheet);
    std::vector<TeamEnemy> getTeamInfo(int tid) const;
    /// Copper, experience, then the items.
    std::vector<TeamReward> getTeamReward(int tid) const;
};

} // namespace velbor
