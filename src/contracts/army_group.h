#pragma once

namespace velbor {

class Value;

// The members' screen is an IGroupMembers, IGroupGrowth, IGroupCityWar and ISpeedUp.

/// The group's people, its log and its texts.
class IGroupMembers {
public:
    virtual ~IGroupMembers() = default;
    /// A page of the requests to join.
    virtual void showApplyList(const Value& content) = 0;
    virtual void showMemberList(const Value& content) = 0;
    /// Hides the row of a member who was thrown out.
    virtual void kickOutMem(int uid) = 0;
    virtual void showEventList(const Value& content) = 0;
    /// The result of editing the description.
    virtual void changeDesResult(const Value& content) = 0;
    /// The result of editing the notice.
    virtual void changeAdResult(const Value& content) = 0;
};

/// Donations, welfare and the group's upgrade.
class IGroupGrowth {
public:
    virtual ~IGroupGrowth() = default;
    /// The donation dialog's totals and first page.
    virtual void showDonateBasic(const Value& content) = 0;
    /// A page of the ranking of donors.
    virtual void showDonateList(const Value& content) = 0;
    virtual void getDonateResult(const Value& content) = 0;
    /// The player's new total of donations.
    virtual void refreshDonation(const Value& content) = 0;
    virtual void showWelfareInfo(const Value& content) = 0;
    /// The player's merit (ZG, zhangong).
    virtual void refreshGroupZG(const Value& content) = 0;
    /// The result of collecting the welfare.
    virtual void getRewardResult(const Value& content) = 0;
    virtual void showUpgradeInfo(const Value& content) = 0;
    /// An upgrade has started.
    virtual void getUpgradeTime(const Value& content) = 0;
};

/// The daily city war.
class IGroupCityWar {
public:
    virtual ~IGroupCityWar() = default;
    virtual void showBattleInfo(const Value& content) = 0;
    /// The cities that the group holds.
    virtual void FightCityMessage(const Value& content) = 0;
    /// The members who have registered.
    virtual void RegediteMessage(const Value& content) = 0;
    /// The result of the player's registration.
    virtual void RegeditByOne(const Value& content) = 0;
    /// The bids for the cities.
    virtual void ApplyCityPanelMesssge(const Value& content) = 0;
    /// The result of the leader's bid.
    virtual void getMasterApplyCity(const Value& content) = 0;
    /// The player's registration was withdrawn.
    virtual void cancelFightSuccess() = 0;
    virtual void getFightResult(const Value& content) = 0;
};

/// The screen on which a player without a group creates or joins one.
class INewArmyGroup {
public:
    virtual ~INewArmyGroup() = default;
    /// The application that the group data holds has reached its group.
    virtual void applySuccess() = 0;
    /// The application was turned down, and the group data holds none any more.
    virtual void applyFailure() = 0;
    /// A page of the list of groups.
    virtual void showGroupList(const Value& content) = 0;
    /// The details of one of them.
    virtual void getOtherInfo(const Value& content) = 0;
};

/// The preparation of a group's fight, "GroupBattlePre", which is also an IDialog. No such screen is shipped.
class IGroupBattlePrepare {
public:
    virtual ~IGroupBattlePrepare() = default;
    virtual void ShowTeamMember() = 0;
    virtual void FlushTeamInfo() = 0;
};

} // namespace velbor
