#pragma once

#include "core/spreadsheet.h"
#include "data/map/map_pos.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace velbor {

/// A row of cfg/Achieve.xml.
struct RoleAchievement {
    /// The main-task id from which it counts as reached.
    int level = 0;
    QString name{};
    QString location{};
    QString des{};
    int prestige = 0;
};

/// A row of cfg/playerRank.xml: one military rank.
struct RoleRankDes {
    int rank = 0;
    QString name{};
    /// Stars within the title, 1 to 5.
    int star = 0;
    /// The merit and the role level that it takes.
    int needZG = 0;
    int needLvl = 0;
    QStringList reward{};
};

/// A row of cfg/npcTalk.xml: a line, and the NPCs who say it.
struct NpcTalkDes {
    QString des{};
    std::vector<int> arr{};
};

/// A row of cfg/seekRoad.xml: where the link of a talk leads.
struct SeekLoad {
    MapPos arr{};
    int id = 0;
};

/// A row of cfg/HideNpc.xml: the spots whose NPCs appear from a main task on.
struct HideNpc {
    int Taskid = 0;
    std::vector<MapPos> arr{};
};

/// The five sheets about the role's progress, reached through `RoleData`. Where ids repeat, the upper row answers.
struct RoleTables {
    static constexpr int highestRank = 40;

    std::vector<RoleAchievement> allAchieveData;
    std::vector<RoleRankDes> allRankData;
    std::vector<NpcTalkDes> allNpcTalkData;
    std::vector<SeekLoad> allSeekLoadData;
    std::vector<HideNpc> allHideNpcData;

    void processAchieveInfo(const Spreadsheet& sheet);
    void processRankInfo(const Spreadsheet& sheet);
    void processNpcTalkInfo(const Spreadsheet& sheet);
    void processSeekLoadInfo(const Spreadsheet& sheet);
    void processHideNpcInfo(const Spreadsheet& sheet);

    /// The prestige of all achievements together.
    int getAllPrestige() const;
    /// A rank above the highest reads as the highest; null when the sheet lacks it.
    const RoleRankDes* getRankInfo(int rank) const;
    /// What an NPC says when it has no task to talk about, or "".
    QString getNpcTalkInfo(int npcId) const;
    std::optional<MapPos> getSeekLoadInfo(int talkId) const;
    /// The spots of all hidden NPCs that have appeared by this main task, in the order of their tasks.
    std::vector<MapPos> getHideNpcInfo(int taskId) const;

    /// The eight titles, each shared by five military ranks (JunXian).
    static QStringList junxianList();
    /// The title of a rank; "" above the highest.
    static QString getPlayJunXian(int rank);
};

} // namespace velbor
