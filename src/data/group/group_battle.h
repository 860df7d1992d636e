#pragma once

#include "data/fight/hero_roster.h"

namespace velbor {

/// A member of the team for a group battle.
struct BTeamMemInfo {
    int id = 0;
    QString name;
    int shape = 0;
    int level = 0;
    /// This member created the team.
    bool host = false;
    bool ready = false;

    /// Reads [id, name, status code, shape, level]. The code's tens digit is 1 for the host, its ones digit 1 for
    /// ready.
    void init(const Value& row);
};

/// Enemy troops of one kind in a group battle.
struct EnemyInfo {
    int ArmyClass = 0;
    /// Grade.
    int PinJie = 0;
    int Level = 0;
    int Count = 0;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

/// The team that the player has created or joined for a battle of the army group, with the heroes to bring.
class GroupBattle : public HeroRoster {
public:
    int battleId = 0;
    int teamId = 0;
    /// The player created the team.
    bool isHost = false;
    std::vector<BTeamMemInfo> memberInfos;
    std::vector<EnemyInfo> EnemyInfos;

    /// Sets a battle up with every hero resting, and opens the preparation screen.
    void ProcessPreData(int tid, int bid, const Value& heros, const Value& enemys);
    /// Someone joined: {usr}. When that is the player, the battle comes with it: {tid, id, hero, enemy}.
    void ProcessJoinData(const Value& data);
    /// The state after a fight: {tid, id, hero, usr}. Heroes that are spent go to rest.
    void ProcessFlushData(const Value& data);
    /// Someone left: {usr}. Without "usr" the team is gone.
    void ProcessLeaveData(const Value& data);
    /// Replaces the members.
    void ProcessRefreshData(const Value& data);

private:
    void restIfSpent(int heroId, int hp, int stamina);
    /// The first member that `remaining` lacks; 0 when it has them all.
    int firstLeaver(const std::vector<BTeamMemInfo>& remaining) const;
};

} // namespace velbor
