#pragma once

#include "core/lifetime.h"
#include "data/group/group_battle.h"

namespace velbor {

/// The record of an army group.
struct BasicInfo {
    int id = 0;
    QString name;
    /// Its place in the ranking.
    int rank = 0;
    int level = 0;
    int honor = 0;
    /// The leader's player name.
    QString leader;
    int memCount = 0;
    /// Construction points.
    int build = 0;
    /// The goods that members have donated.
    int item = 0;
    /// Description and announcement.
    QString des;
    QString ad;

    /// The seconds left and the whole seconds of a running upgrade; 0 when none runs.
    int currTime = 0;
    int maxTime = 0;

    /// Reads the fields from `id` to `ad` in their order.
    void init(const Value& inf);
};

struct Invitation {
    int gid = 0;
    QString gname;
    QString invitor;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

/// Who will fight over a city in today's city war.
struct CityBid {
    int cityId = 0;
    /// The names of the group that holds the city and of the one that bids for it; "" for none.
    QString holder;
    QString bidder;
    int payment = 0;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

/// The player's army group, or the ways into one while the player has none.
struct ArmyGroupData : PerLogin<ArmyGroupData>, GroupBattle {
    static constexpr int noApplication = -1;

    BasicInfo basicInfo;
    std::vector<Invitation> allInvitation;
    /// The group that the player has applied to.
    int applyingId = noApplication;
    QString applyingName;
    std::vector<CityBid> allApplyInfo;
    /// The group finder's list of groups is showing.
    bool showGroupList = false;
    /// The group screen opens on its city-war page the next time; it clears this.
    bool showGroupBattle = false;

    /// Replaces the application and the invitations: {name: [group id, group name], inf: [invitation, ...]}.
    void getApplyAndInvite(const Value& data);
    void dropApplication();
    /// Replaces the day's bids.
    void handleApplyInfo(const Value& data);
    /// The cities that the player's group attacks or must defend today.
    std::vector<int> getFightCity() const;
};

} // namespace velbor
