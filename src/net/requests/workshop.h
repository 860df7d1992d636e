#pragma once

#include "net/requests/content.h"

// The workshop. Its kinds are 1 dismantling, 2 refining and 3 assembly; a pay type is 1 for gold, 2 for coupons.

namespace velbor::CToS {

/// Opens the workshop; the reply opens the screen.
inline void CToS_OpenWorkShop() {
    sendMessage(CProtocol::MSG_NET_OPEN_ZUOFAN);
}

/// Asks for the production buffers of one workshop kind.
inline void CToS_WorkshopRequestPageInfo(int kind) {
    sendMessage(CProtocol::MSG_ZUOFAN_PAGE, Value::object({{"page", kind}}));
}

/// Asks for the formula that assembles a mine.
inline void CToS_RequestAssemblyFormula(int mineId) {
    sendMessage(CProtocol::MSG_NET_DILEI_CL, Value::object({{"id", mineId}}));
}

/// Asks for a refining formula.
inline void CToS_RequestCompositeFormula(int formulaId) {
    sendMessage(CProtocol::MSG_NET_HECHEN_CL, Value::object({{"id", formulaId}}));
}

/// Asks for a dismantling formula.
inline void CToS_RequestDismantlingFormula(int formulaId) {
    sendMessage(CProtocol::MSG_NET_CAIJIE_CL, Value::object({{"id", formulaId}}));
}

/// Assembles mines.
inline void CToS_BombAssembly(int mineId, int count) {
    sendMessage(CProtocol::MSG_DILEI_GROUP, Value::object({{"id", mineId}, {"num", count}}));
}

/// Refines items into a higher tier.
inline void CToS_WorkshopComposite(int sourceId, int targetId, int count) {
    sendMessage(CProtocol::MSG_HECHEN_GROUP, Value::object({{"oid", sourceId}, {"nid", targetId}, {"num", count}}));
}

/// Asks for the items that can be refined (JL).
inline void CToS_RequestJLItemList() {
    sendMessage(CProtocol::MSG_GET_JL_ITEMS);
}

/// Asks for the speed-up offer of a production buffer.
inline void CToS_RequestCapacitySpeedup(int kind, int bufferId) {
    sendMessage(CProtocol::MSG_GET_ZUOFAN_SPEED_INF, Value::object({{"page", kind}, {"bid", bufferId}}));
}

/// Buys one of the offer's speed-ups, 1 to 5, for a buffer.
inline void CToS_CapacitySpeedup(int kind, int bufferId, int option, int payType) {
    sendMessage(CProtocol::MSG_SPEED_UP_ZUOFAN,
        Value::object({{"page", kind}, {"bid", bufferId}, {"id", option}, {"type", payType}}));
}

/// Buys one more production buffer.
inline void CToS_AddWorkCapacity(int payType, int kind) {
    sendMessage(CProtocol::MSG_ADD_PRODUCE_SIZE, Value::object({{"type", payType}, {"page", kind}}));
}

/// Asks for the work skills of one type.
inline void CToS_GetWorkSkillInfo(int type) {
    sendMessage(CProtocol::MSG_GET_WORK_SKILL_INF, Value::object({{"type", type}}));
}

/// Confirms learning a work skill.
inline void CToS_LearnWorkSkillOK(int skillId) {
    sendMessage(CProtocol::MSG_LEARN_WORK_SKILL_OK, Value::object({{"sid", skillId}}));
}

/// Confirms upgrading a work skill.
inline void CToS_UpgradeWorkSkillOK(int skillId) {
    sendMessage(CProtocol::MSG_UP_GRADE_WORK_SKILL_OK, Value::object({{"sid", skillId}}));
}

/// Asks for the speed-up offer of a work skill.
inline void CToS_RequestWSkillSpeedup(int skillId) {
    sendMessage(CProtocol::MSG_GET_WORK_SKILL_SPEED_INF, Value::object({{"sid", skillId}}));
}

/// Buys one of the offer's speed-ups, 1 to 5, for a work skill.
inline void CToS_WSkillSpeedup(int skillId, int option, int payType) {
    sendMessage(
        CProtocol::MSG_SPEED_UP_WORK_SKILL, Value::object({{"sid", skillId}, {"id", option}, {"type", payType}}));
}

// Nothing calls these: each sends its message alone.

/// Asks for a mine's assembly formula.
inline void CToS_SendZuoFangToServer() {
    sendMessage(CProtocol::MSG_NET_DILEI_CL);
}

/// Asks for a mine's composite (hecheng) formula.
inline void CToS_HeChengDiLei() {
    sendMessage(CProtocol::MSG_NET_HECHEN_CL);
}

/// Asks for a mine's dismantling (chaijie) formula.
inline void CToS_ChaiJieDiLei() {
    sendMessage(CProtocol::MSG_NET_CAIJIE_CL);
}

/// Assembles (zuzhuang) mines.
inline void CToS_ZuZhuangDiLei() {
    sendMessage(CProtocol::MSG_DILEI_GROUP);
}

/// Refines arms into a higher tier.
inline void CToS_SendServerHeChengArm() {
    sendMessage(CProtocol::MSG_HECHEN_GROUP);
}

/// Asks for the items that can be dismantled.
inline void CToS_RequestItemsToBreak() {
    sendMessage(CProtocol::MSG_CAIJIE_INFO);
}

/// Asks for the items that can be dismantled (chaijie).
inline void CToS_ChaiJieSendToServer() {
    sendMessage(CProtocol::MSG_CAIJIE_INFO);
}

/// Asks for a page of the workshop (zuofang).
inline void CToS_ZuoFangGetServerMsg() {
    sendMessage(CProtocol::MSG_ZUOFAN_PAGE);
}

/// Dismantles an item.
inline void CToS_WorkshopDismantling() {
    sendMessage(CProtocol::MSG_BREAK_ITEM);
}

/// Dismantles (chaijie) arms.
inline void CToS_SendServerChaiJieArm() {
    sendMessage(CProtocol::MSG_BREAK_ITEM);
}

/// Asks for the workshop's items of a kind.
inline void CToS_ClickRightZuoFangViewList() {
    sendMessage(CProtocol::MSG_GET_ZF_ITEM_TYPE);
}

/// Learns a work skill.
inline void CToS_LearnWorkSkill() {
    sendMessage(CProtocol::MSG_LEARN_WORK_SKILL);
}

/// Raises a work skill.
inline void CToS_UpgradeWorkSkill() {
    sendMessage(CProtocol::MSG_UP_GRADE_WORK_SKILL);
}

} // namespace velbor::CToS
