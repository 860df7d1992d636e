/*
 * Handles the replies about army groups: membership, management, growth, city wars and fight
 * teams. RoleData holds the role's own group id and name, while ArmyGroupData holds the group's
 * record and a pending application. joinGroup and leaveGroup change the role's side and tell the
 * map, and the handlers decide when to call them and which group screen to open or close. Replies
 * that need no such decision go from the table directly to the screen or to ArmyGroupData.
 */
#include "replies/receivers.h"

#include "contracts/army_group.h"
#include "contracts/map.h"
#include "data/group/army_group_data.h"
#include "data/role/role_data.h"
#include "shell/alert_show.h"

namespace velbor {

using namespace CProtocol;
using namespace ModuleDictionary;

namespace {

// The role's membership and the label over its figure change together, whichever screens are loaded.
void joinGroup(int id, const QString& name) {
    auto& role = RoleData::get();
    role.groupId = id;
    role.groupName = name;
    // CreatGroup takes no arguments, so the id and name are set first and are already in RoleData
    // when it runs.
    tell(MAPLOADER, &IMapPlayer::CreatGroup);
}

void leaveGroup() {
    auto& role = RoleData::get();
    // Both fields are reset before the map is told, in the same order as when joining.
    role.groupId = RoleData::noGroup;
    role.groupName = QString{};
    tell(MAPLOADER, &IMapPlayer::QuitGroup);
}

/// {inf: the group's record, time: [seconds left, seconds in all] while it is being upgraded}
void openOwnGroup(const Value& content) {
    auto& group = ArmyGroupData::get();
    // The record has to be filled first, because joinGroup below takes the id and name from it.
    group.basicInfo.init(content["inf"]);
    // With time [90, 600], 90 seconds are left of an upgrade that takes 600.
    group.basicInfo.currTime = content["time"][0].toInt();
    group.basicInfo.maxTime = content["time"][1].toInt();
    // A player who is in a group has no application pending any more.
    group.applyingId = ArmyGroupData::noApplication;
    joinGroup(group.basicInfo.id, group.basicInfo.name);
    loadModule(ARMYGROUP);
    tell(NEWARMYGROUP, &IDialog::close);
}

/// The answer to the main screen's group button.
void getBasicInfo(const Value& content) {
    enum Flag { member = 1, noMember = 2, refused = 3 };
    // A flag outside these three changes neither data nor screens.
    switch (content["flag"].toInt()) {
    case member:
        openOwnGroup(content);
        break;
    case noMember:
        // The applications and invitations are stored before the screen for players without a
        // group is loaded.
        ArmyGroupData::get().getApplyAndInvite(content);
        loadModule(NEWARMYGROUP);
        break;
    case refused:
        AlertShow::info(netText("NetGroup0"));
        break;
    }
}

/// {flag, inf: [group id, group name]}
void getApplyResult(const Value& content) {
    enum Flag { applied = 1, failed = 2 };
    auto& group = ArmyGroupData::get();
    switch (content["flag"].toInt()) {
    case applied:
        // The group applied to is recorded before the screen is told, since applySuccess is given
        // no arguments. For inf [7, "Wolves"], applyingId is 7 and applyingName is "Wolves".
        group.applyingId = content["inf"][0].toInt();
        group.applyingName = content["inf"][1].toString();
        tell(NEWARMYGROUP, &INewArmyGroup::applySuccess);
        break;
    case failed:
        // Dropped first, so the application is already gone from the data when applyFailure runs.
        group.dropApplication();
        tell(NEWARMYGROUP, &INewArmyGroup::applyFailure);
        break;
    }
}

void getExitResult(const Value& content) {
    // The content is a bare number here, not a record with a flag. Anything but 1 leaves the
    // membership and the screen untouched.
    if (content.toInt() != 1)
        return;
    tell(ARMYGROUP, &IDialog::close);
    AlertShow::info(netText("NetGroup1"));
    leaveGroup();
}

void getDismissResult(const Value& content) {
    // The message appears only when the group's screen is loaded, but the membership ends in
    // either case: the role must not keep the id of a group that no longer exists.
    if (findModule(ARMYGROUP)) {
        tellIfShowing(ARMYGROUP, &IDialog::close);
        AlertShow::pop(netText("NetGroup4") + "  " + content["name"].toString() + "  " + netText("NetGroup5"));
    }
    leaveGroup();
}

/// {uid}: sent to the leader who threw that member out, and to the member.
void getKickResult(const Value& content) {
    const auto& role = RoleData::get();
    const int uid = content["uid"].toInt();
    // The record still names a player as leader who has since handed the group over.
    if (ArmyGroupData::get().basicInfo.leader == role.name && uid != role.id) {
        // The leader stays a member, so only the list on the screen changes and leaveGroup must
        // not be reached. If the role has id 5 and is named as leader, uid 8 ends here, while uid
        // 5 goes on below as the role's own removal.
        tell(ARMYGROUP, &IGroupMembers::kickOutMem, uid);
        return;
    }
    // The message and the closing depend on the screen being visible; the membership is cleared
    // below regardless.
    if (isModuleShowing(ARMYGROUP)) {
        AlertShow::info(netText("NetGroup2"));
        tell(ARMYGROUP, &IDialog::close);
    }
    leaveGroup();
}

/// The leadership was handed over.
void getDemiseResult(const Value& content) {
    // An empty name only suppresses the message. The screen is closed either way, and the role
    // stays in the group, as leaveGroup is not called.
    if (!content["name"].toString().isEmpty())
        AlertShow::info(netText("NetGroup3"));
    tellIfShowing(ARMYGROUP, &IDialog::close);
}

void getApplyCityPanelMesssge(const Value& content) {
    // The data takes the reply in before the screen is told, so both hold the same state once the
    // screen reacts.
    ArmyGroupData::get().handleApplyInfo(content);
    tell(ARMYGROUP, &IGroupCityWar::ApplyCityPanelMesssge, content);
}

void getCancelResult(const Value& content) {
    // As with leaving a group, 1 means success and any other number is ignored.
    if (content.toInt() == 1)
        tell(ARMYGROUP, &IGroupCityWar::cancelFightSuccess);
}

void getCreateTeamInfo(const Value& content) {
    auto& group = ArmyGroupData::get();
    // Whoever receives this reply created the team and so is its host. The flag is set before the
    // preparation data is processed.
    group.isHost = true;
    // "tid" goes ahead of "id". Both are plain integers, so swapping them would still compile.
    group.ProcessPreData(content["tid"].toInt(), content["id"].toInt(), content["hero"], content["enemy"]);
}

// The operation's type is left open because the methods passed in belong to several interfaces,
// such as IGroupMembers, IGroupGrowth and IGroupCityWar, that are all addressed at the same
// module.
template <class Operation>
MessageHandler toGroupScreen(Operation operation) {
    return toScreen(ARMYGROUP, operation);
}

void addMembership(const ReplyTable& table) {
    table.withContent(MSG_GET_CORPS, "getBasicInfo", getBasicInfo);
    // This list and the description below go to the screen for players without a group, unlike the
    // member and event lists in addManagement.
    table.withContent(MSG_GET_ALL_CORPS, "getGroupList", toScreen(NEWARMYGROUP, &INewArmyGroup::showGroupList));
    table.withContent(MSG_GET_CORPS_DESC, "getOtherGroupInfo", toScreen(NEWARMYGROUP, &INewArmyGroup::getOtherInfo));
    table.withContent(MSG_REQUEST_JOIN_CORPS, "getApplyResult", getApplyResult);
    table.withContent(MSG_EXIT_CORPS, "getExitResult", getExitResult);
    table.withContent(MSG_DELETE_CORPS, "getDismissResult", getDismissResult);
    table.withContent(MSG_BAND_CORPS_USR, "getKickResult", getKickResult);
    table.withContent(MSG_GIVE_CORPS, "getDemiseResult", getDemiseResult);
}

void addManagement(const ReplyTable& table) {
    table.withContent(USER_OPEN_CORPS_REQUEST, "getApplyList", toGroupScreen(&IGroupMembers::showApplyList));
    table.withContent(GET_CORPS_USER, "getMemberList", toGroupScreen(&IGroupMembers::showMemberList));
    table.withContent(MSG_CORPS_EVENT, "getEventList", toGroupScreen(&IGroupMembers::showEventList));
    table.withContent(MSG_CHANGE_CORPS_DESC, "getChangeDesResult", toGroupScreen(&IGroupMembers::changeDesResult));
    table.withContent(MSG_CHANGE_CORPS_AD, "getChangeAdResult", toGroupScreen(&IGroupMembers::changeAdResult));
}

void addGrowth(const ReplyTable& table) {
    table.withContent(MSG_HIT_GX_BUTTON, "getDonateBasicInfo", toGroupScreen(&IGroupGrowth::showDonateBasic));
    table.withContent(MSG_HIT_GX_HISTORY, "getDonateList", toGroupScreen(&IGroupGrowth::showDonateList));
    table.withContent(MSG_CORPS_GX_ITEM, "getDonateItemResult", toGroupScreen(&IGroupGrowth::getDonateResult));
    table.withContent(MSG_FLUSH_USR_CORPS_GX, "refreshAllDonation", toGroupScreen(&IGroupGrowth::refreshDonation));
    table.withContent(MSG_GET_CORPS_WEAL, "getWelfareInfo", toGroupScreen(&IGroupGrowth::showWelfareInfo));
    table.withContent(MSG_FLUSH_USR_CORPS_ZG, "RefreshGroupZG", toGroupScreen(&IGroupGrowth::refreshGroupZG));
    table.withContent(MSG_USR_GET_REWARD, "getRewardResult", toGroupScreen(&IGroupGrowth::getRewardResult));
    table.withContent(MSG_GET_CORPS_UP_INFO, "getUpgradeInfo", toGroupScreen(&IGroupGrowth::showUpgradeInfo));
    table.withContent(MSG_UP_CORPS_LV, "getUpgradeTime", toGroupScreen(&IGroupGrowth::getUpgradeTime));
}

void addCityWar(const ReplyTable& table) {
    table.withContent(MSG_GET_CORPS_FIGHT_BASE, "getFightCityMessage", toGroupScreen(&IGroupCityWar::FightCityMessage));
    table.withContent(MSG_GET_CORPS_FIGHTS_ASKS, "getApplyCityPanelMesssge", getApplyCityPanelMesssge);
    table.withContent(MSG_ASK_FOR_CORPS_FIGHT, "getMasterApplyCity", toGroupScreen(&IGroupCityWar::getMasterApplyCity));
    table.withContent(MSG_VIEW_CORPS_FIGHT_USRS, "getRegediteMessage", toGroupScreen(&IGroupCityWar::RegediteMessage));
    table.withContent(MSG_USR_JOIN_CORPS_FIGHT, "getRegeditByOne", toGroupScreen(&IGroupCityWar::RegeditByOne));
    table.always(MSG_USR_EXIT_CORPS_FIGHT, "getCancelResult", getCancelResult);
    table.withContent(MSG_GET_CORPS_FIGHT_RESULT, "getFightResult", toGroupScreen(&IGroupCityWar::getFightResult));
}

void addFightTeams(const ReplyTable& table) {
    // This message and the next share showBattleInfo, so a change to what it reads must suit the
    // content of both.
    table.withContent(MSG_HIT_CORPS_LABEL, "getGroupBattleInfo", toGroupScreen(&IGroupCityWar::showBattleInfo));
    table.withContent(MSG_FLUSH_CORPS_TEAM, "getBattleTeamInfo", toGroupScreen(&IGroupCityWar::showBattleInfo));
    table.withContent(MSG_CREATE_CORPS_TEAM, "getCreateTeamInfo", getCreateTeamInfo);
    // The method is named through GroupBattle, which does not tell whose object is meant, so
    // ArmyGroupData is given explicitly here and in the entries below.
    table.withContent(MSG_JOIN_CORPS_TEAM, "getJoinTeamResult", toData<ArmyGroupData>(&GroupBattle::ProcessJoinData));
    table.withContent(
        MSG_LEAVE_CORPS_TEAM, "getLeaveTeamResult", toData<ArmyGroupData>(&GroupBattle::ProcessLeaveData));
    table.withContent(
        MSG_FLUSH_CORPS_TEAM_INF, "getRefreshTeamInfo", toData<ArmyGroupData>(&GroupBattle::ProcessRefreshData));
    table.withContent(
        MSG_FLUSH_CORPS_TEAM_HERO_INF, "flushTeamInfo", toData<ArmyGroupData>(&GroupBattle::ProcessFlushData));
}

} // namespace

void addNetGroup(const ReplyTable& table) {
    addMembership(table);
    addManagement(table);
    addGrowth(table);
    addCityWar(table);
    addFightTeams(table);
}

} // namespace velbor
