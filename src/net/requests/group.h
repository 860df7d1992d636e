#pragma once

#include "net/requests/content.h"

// The army group and its city war; pages count from 1. The server's key for a group or a player varies by message.

namespace velbor::CToS {

/// Asks for the role's own army group.
inline void CToS_GetGroupInfo() {
    sendMessage(CProtocol::MSG_GET_CORPS);
}

/// Asks for a page of all army groups.
inline void CToS_GetPageGroups(int page) {
    sendMessage(CProtocol::MSG_GET_ALL_CORPS, Value::object({{"page", page}}));
}

/// Asks for another group's description.
inline void CToS_GetOtherInfo(int groupId) {
    sendMessage(CProtocol::MSG_GET_CORPS_DESC, Value::object({{"cid", groupId}}));
}

/// Creates an army group.
inline void CToS_CreateArmyGroup(const QString& name) {
    sendMessage(CProtocol::MSG_GET_CREATE_CORPS, Value::object({{"name", name}}));
}

/// Applies to join a group chosen in the list.
inline void CToS_ApplyToJoin(int groupId) {
    sendMessage(CProtocol::MSG_REQUEST_JOIN_CORPS, Value::object({{"id", groupId}}));
}

/// Applies to join a group by its name.
inline void CToS_ApplyToJoinEx(const QString& groupName) {
    sendMessage(CProtocol::MSG_REQUEST_JOIN_CORPS_EX, Value::object({{"name", groupName}}));
}

/// Withdraws the role's application.
inline void CToS_CancelApply(int groupId) {
    sendMessage(CProtocol::USER_CANCLE_JOIN_CORPS, Value::object({{"id", groupId}}));
}

/// Accepts an invitation.
inline void CToS_AcceptToJoinGroup(int groupId) {
    sendMessage(CProtocol::USER_ACCEPT_JOIN_CORPS, Value::object({{"id", groupId}}));
}

/// Refuses an invitation.
inline void CToS_RefuseToJoinGroup(int groupId) {
    sendMessage(CProtocol::USER_REFUSE_JOIN_CORPS, Value::object({{"id", groupId}}));
}

/// Invites a player into the role's group.
inline void CToS_InviteToJoin(const QString& playerName, int groupId) {
    sendMessage(CProtocol::MSG_INVATE_JOIN_CORPS, Value::object({{"name", playerName}, {"cid", groupId}}));
}

/// Asks for a page of applications to the role's group.
inline void CToS_GetApplyList(int groupId, int page) {
    sendMessage(CProtocol::USER_OPEN_CORPS_REQUEST, Value::object({{"id", groupId}, {"page", page}}));
}

/// Accepts an application.
inline void CToS_AcceptApply(int playerId, int groupId) {
    sendMessage(CProtocol::MSG_ACCEPT_JOIN_CORPS, Value::object({{"uid", playerId}, {"cid", groupId}}));
}

/// Refuses an application.
inline void CToS_RefuseApply(int playerId, int groupId) {
    sendMessage(CProtocol::MSG_REFUSE_JOIN_CORPS, Value::object({{"id", playerId}, {"cid", groupId}}));
}

/// Asks for a page of the members.
inline void CToS_GetMemberList(int groupId, int page) {
    sendMessage(CProtocol::GET_CORPS_USER, Value::object({{"id", groupId}, {"page", page}}));
}

/// Expels a member.
inline void CToS_KickOutMem(int playerId, int groupId) {
    sendMessage(CProtocol::MSG_BAND_CORPS_USR, Value::object({{"uid", playerId}, {"cid", groupId}}));
}

/// Asks for the names of all members.
inline void CToS_GetAllGroupMemName(int groupId) {
    sendMessage(CProtocol::MSG_GET_ALL_CORPS_NAME, Value::object({{"cid", groupId}}));
}

/// Hands the leadership to a member.
inline void CToS_Demise(const QString& memberName, int groupId) {
    sendMessage(CProtocol::MSG_GIVE_CORPS, Value::object({{"name", memberName}, {"cid", groupId}}));
}

/// Leaves the group.
inline void CToS_ExitGroup(int groupId) {
    sendMessage(CProtocol::MSG_EXIT_CORPS, Value::object({{"id", groupId}}));
}

/// Dissolves the group.
inline void CToS_DemiseGroup(int groupId) {
    sendMessage(CProtocol::MSG_DELETE_CORPS, Value::object({{"id", groupId}}));
}

/// Asks for a page of the group's event log.
inline void CToS_GetEventList(int page, int groupId) {
    sendMessage(CProtocol::MSG_CORPS_EVENT, Value::object({{"page", page}, {"cid", groupId}}));
}

/// Replaces the group's description.
inline void CToS_ChangeGroupDes(int groupId, const QString& text) {
    sendMessage(CProtocol::MSG_CHANGE_CORPS_DESC, Value::object({{"cid", groupId}, {"st", text}}));
}

/// Replaces the group's notice.
inline void CToS_ChangeGroupAD(int groupId, const QString& text) {
    sendMessage(CProtocol::MSG_CHANGE_CORPS_AD, Value::object({{"cid", groupId}, {"st", text}}));
}

/// Asks for the donation panel's data.
inline void CToS_OpenDonatePanel(int groupId) {
    sendMessage(CProtocol::MSG_HIT_GX_BUTTON, Value::object({{"cid", groupId}}));
}

/// Asks for a page of donations: list 1 is today's, 2 the total.
inline void CToS_GetDonateList(int groupId, int list, int page) {
    sendMessage(CProtocol::MSG_HIT_GX_HISTORY, Value::object({{"cid", groupId}, {"lab", list}, {"page", page}}));
}

/// Donates copper.
inline void CToS_DonateMoney(int groupId, int copper) {
    sendMessage(CProtocol::MSG_CORPS_GX_MONEY, Value::object({{"cid", groupId}, {"money", copper}}));
}

/// Donates donation items.
inline void CToS_DonateItem(int groupId, int count) {
    sendMessage(CProtocol::MSG_CORPS_GX_ITEM, Value::object({{"cid", groupId}, {"item", count}}));
}

/// Asks for the welfare tab's data.
inline void CToS_GetWelfareInfo(int groupId) {
    sendMessage(CProtocol::MSG_GET_CORPS_WEAL, Value::object({{"cid", groupId}}));
}

/// Exchanges merit for one of the welfare items, 1 to 4.
inline void CToS_ChangeItem(int groupId, int option) {
    sendMessage(CProtocol::MSG_USR_ZG_CHANGE_ITEM, Value::object({{"cid", groupId}, {"type", option}}));
}

/// Takes the group reward.
inline void CToS_GetGroupReward(int groupId) {
    sendMessage(CProtocol::MSG_USR_GET_REWARD, Value::object({{"cid", groupId}}));
}

/// Asks what the next group level needs.
inline void CToS_GetUpgradeInfo(int groupId) {
    sendMessage(CProtocol::MSG_GET_CORPS_UP_INFO, Value::object({{"cid", groupId}}));
}

/// Upgrades the group with construction points and items, each of which stands for ten points.
inline void CToS_UpgradeGroup(int groupId, IntPair pointsAndItems) {
    sendMessage(CProtocol::MSG_UP_CORPS_LV, Value::object({{"cid", groupId}, {"inf", Value::arrayOf(pointsAndItems)}}));
}

/// Asks for the speed-up offer of the group's upgrade.
inline void CToS_RequestGroupSpeedup(int groupId) {
    sendMessage(CProtocol::MSG_GET_CORPS_SPEED_INF, Value::object({{"cid", groupId}}));
}

/// Buys one of the offer's speed-ups, 1 to 5, for gold (1) or coupons (2).
inline void CToS_GroupSpeedup(int groupId, int option, int payType) {
    sendMessage(CProtocol::MSG_SPEED_UP_CORPS, Value::object({{"cid", groupId}, {"id", option}, {"type", payType}}));
}

/// Asks for the city-war tab's data.
inline void CToS_FightCityMessage(int groupId) {
    sendMessage(CProtocol::MSG_GET_CORPS_FIGHT_BASE, Value::object({{"cid", groupId}}));
}

/// Asks for the current city-war bids.
inline void CToS_ApplyCityPanel() {
    sendMessage(CProtocol::MSG_GET_CORPS_FIGHTS_ASKS);
}

/// The leader bids for a city.
inline void CToS_MasterApplyCity(int groupId, IntPair cityAndBid) {
    sendMessage(
        CProtocol::MSG_ASK_FOR_CORPS_FIGHT, Value::object({{"cid", groupId}, {"inf", Value::arrayOf(cityAndBid)}}));
}

/// Asks for the members registered for the city war.
inline void CToS_CheckRegeditePanel(int groupId) {
    sendMessage(CProtocol::MSG_VIEW_CORPS_FIGHT_USRS, Value::object({{"cid", groupId}}));
}

/// Registers the role for the city war at a city.
inline void CToS_RegeditByOne(int groupId, int city) {
    sendMessage(CProtocol::MSG_USR_JOIN_CORPS_FIGHT, Value::object({{"cid", groupId}, {"id", city}}));
}

/// Withdraws the role's registration.
inline void CToS_cancelApplyFight(int groupId) {
    sendMessage(CProtocol::MSG_USR_EXIT_CORPS_FIGHT, Value::object({{"cid", groupId}}));
}

/// Asks for the city-war results.
inline void CToS_RequestGroupFightResult(int groupId) {
    sendMessage(CProtocol::MSG_GET_CORPS_FIGHT_RESULT, Value::object({{"cid", groupId}}));
}

/// Asks for the city-war reward state.
inline void CToS_RequestGroupFightReward() {
    sendMessage(CProtocol::MSG_GET_CORPS_FIGHT_REWARD);
}

/// Takes the city-war reward.
inline void CToS_TaskGroupFightReward() {
    sendMessage(CProtocol::MSG_TAKE_CORPS_FIGHT_REWARD);
}

// Nothing calls these: each sends its message alone.

/// Asks for the army group's battle.
inline void CToS_GroupBattleInfo() {
    sendMessage(CProtocol::MSG_HIT_CORPS_LABEL);
}

/// Asks for the group's battle teams again.
inline void CToS_FlushBattleTeam() {
    sendMessage(CProtocol::MSG_FLUSH_CORPS_TEAM);
}

/// Forms a battle team.
inline void CToS_CreateBattleTeam() {
    sendMessage(CProtocol::MSG_CREATE_CORPS_TEAM);
}

/// Joins a battle team.
inline void CToS_JoinBattleTeam() {
    sendMessage(CProtocol::MSG_JOIN_CORPS_TEAM);
}

/// Leaves a battle team.
inline void CToS_LeaveBattleTeam() {
    sendMessage(CProtocol::MSG_LEAVE_CORPS_TEAM);
}

/// Starts a battle team's fight.
inline void CToS_StartBattleTeamFight() {
    sendMessage(CProtocol::MSG_START_CORPS_TEAM_FIGHT);
}

} // namespace velbor::CToS
