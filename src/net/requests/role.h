#pragma once

#include "net/requests/content.h"

// The account, the role itself and the gifts of the main screen.

namespace velbor::CToS {

/// Leaves role creation without creating a role.
inline void CToS_QuitLogin() {
    sendMessage(CProtocol::MSG_NET_EXIT);
}

/// Asks whether the role is still online.
inline void CToS_CheckOffline(int roleId) {
    sendMessage(CProtocol::C2S_DEBUG_OFFLINE, Value::object({{"uid", roleId}}));
}

/// Asks the server to take the role back after a connection loss.
inline void CToS_TryReconnect(int roleId) {
    sendMessage(CProtocol::C2S_RE_CONNECT, Value::object({{"uid", roleId}}));
}

/// Answers a question that the server pushed, giving its type back: button 1 is OK, 2 Cancel.
inline void c2s_dialog_Data(const QString& type, int button) {
    sendMessage(CProtocol::MSG_NET_ANSWER, Value::object({{"type", type}, {"id", button}}));
}

/// Takes the online gift once its countdown has run out.
inline void CToS_GetOnlineReward() {
    sendMessage(CProtocol::MSG_GET_ON_LINE_REWARD);
}

/// Asks for the role's VIP state.
inline void CToS_RequestVIPInfo() {
    sendMessage(CProtocol::MSG_OPEN_VIP_LAY);
}

/// Takes the VIP reward.
inline void CToS_GetVIPReward() {
    sendMessage(CProtocol::MSG_TAKE_VIP_ITEM);
}

/// Takes the first top-up reward.
inline void CToS_GetFirstPayReward() {
    sendMessage(CProtocol::MSG_TAKE_FIRST_CZ_REWARD);
}

/// Redeems a gift code.
inline void CToS_GetGameSNReward(const QString& code, int serverId) {
    sendMessage(CProtocol::MSG_USE_GAME_SN, Value::object({{"sn", code}, {"sid", serverId}}));
}

/// Takes an activity gift that the server announced.
inline void CToS_GetActivityReward(int giftId) {
    sendMessage(CProtocol::MSG_TAKE_GAME_LIBAO, Value::object({{"id", giftId}}));
}

/// Takes the day's login gift.
inline void CToS_GetLandingBagData() {
    sendMessage(CProtocol::MSG_TAKE_ON_LB);
}

/// Restores the role's supplies.
inline void CToS_restoreSupply() {
    sendMessage(CProtocol::MSG_ADD_UER_POWER);
}

/// Buys more supply capacity.
inline void CToS_addSupplyCapacity() {
    sendMessage(CProtocol::MSG_ADD_UER_POWER_SIZE);
}

/// Asks how many purchases of stamina (TL) are left.
inline void CToS_RequestTLTimes() {
    sendMessage(CProtocol::MSG_GET_BUY_TL_TIME);
}

/// Buys stamina.
inline void CToS_AddTL() {
    sendMessage(CProtocol::MSG_BUY_USR_BUY_TL);
}

/// Asks for the role's own equipment.
inline void ClientToServer_HeroMsg() {
    sendMessage(CProtocol::MSG_NET_USR_EQUIP);
}

/// Takes a piece of equipment off the role.
inline void CToS_Cut_Equip(int slot) {
    sendMessage(CProtocol::MSG_NET_TAKE_OFF_EQUIP, Value::object({{"pos", slot}}));
}

/// Asks for the heroes that are sent out to fight.
inline void CToS_RequestRoleInfoEx() {
    sendMessage(CProtocol::MSG_GET_OUT_HEROS);
}

/// Asks for promotion to the next military rank (JunXian).
inline void CToS_SendPlayJunXian(int currentRank) {
    sendMessage(CProtocol::MSG_NET_UPDATE_JX, Value::object({{"jx", currentRank}}));
}

/// Asks the server's test question. Nothing sends it: the server asks by itself.
inline void c2s_Test_msg() {
    sendMessage(CProtocol::MSG_NET_ASK);
}

// Nothing calls these: each sends its message alone.

/// Takes the farm's fruit.
inline void CToS_GetFarmReward() {
    sendMessage(CProtocol::MSG_TAKE_FRUIT);
}

/// Exchanges a key for a gift package.
inline void CToS_GetGiftPackage() {
    sendMessage(CProtocol::MSG_CHANGE_KEY);
}

} // namespace velbor::CToS
