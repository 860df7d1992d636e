#pragma once

#include "net/requests/content.h"

// Heroes (YingXiong): the tavern, equipment, skills and training. A pay type is 1 for gold, 2 for coupons.

namespace velbor::CToS {

/// Asks for the tavern's (jiuguan) offer. Nothing sends it: the server pushes the offer by itself.
inline void CToS_GetJiuGuan_Data() {
    sendMessage(CProtocol::MSG_NET_OPEN_HERO_HOUSE);
}

/// Refreshes the heroes on offer in the tavern (JiuGuan).
inline void CToS_FlushJiuGuan_Data() {
    sendMessage(CProtocol::MSG_NET_FLUSH_HOUSE_HERO);
}

/// Refreshes the tavern by its second refresh button.
inline void CToS_FlushShopHeroEx() {
    sendMessage(CProtocol::MSG_NET_FLUSH_HERO_EX);
}

/// Uses a refresh book on the tavern.
inline void CToS_UseBookFlushHero() {
    sendMessage(CProtocol::MSG_USE_HERO_BOOK);
}

/// Recruits a hero from the tavern.
inline void CToS_BuyHero_Data(int offerId) {
    sendMessage(CProtocol::MSG_NET_ADD_HERO, Value::object({{"id", offerId}}));
}

/// Buys room for one more hero.
inline void CToS_AddHeroCapacity(int payType) {
    sendMessage(CProtocol::MSG_ADD_HERO_SIZE, Value::object({{"type", payType}}));
}

/// Asks for a page, from 1, of any player's heroes.
inline void CToS_SendHeroIp(int page, int playerId) {
    sendMessage(CProtocol::MSG_NET_GET_ALL_HEROS, Value::object({{"page", page}, {"uid", playerId}}));
}

/// Asks for one hero with its equipment.
inline void CToS_YingXiong_Num_Equip(int heroId, int ownerId) {
    sendMessage(CProtocol::MSG_NET_GET_A_HERO, Value::object({{"hid", heroId}, {"uid", ownerId}}));
}

/// Asks for the tooltip data of a hero.
inline void CToS_RequestHeroInfo(int heroId, int ownerId) {
    sendMessage(CProtocol::MSG_NET_GET_BROAD_HERO, Value::object({{"hid", heroId}, {"oid", ownerId}}));
}

/// Dismisses a hero.
inline void CToS_DeleteYingXiong(int heroId) {
    sendMessage(CProtocol::MSG_NET_DEL_A_HERO, Value::object({{"hid", heroId}}));
}

/// Shows (ZhanShi) a hero in the chat.
inline void CToS_Click_YXZhanShi(int heroId) {
    sendMessage(CProtocol::MSG_NET_SHOW_HERO, Value::object({{"heroid", heroId}}));
}

/// Asks for the items that can be used on heroes.
inline void CToS_GetItemType() {
    sendMessage(CProtocol::MSG_GET_ITEM_TYPE);
}

/// Uses items on a hero.
inline void CToS_UseHeroItem(int heroId, int itemId, int count) {
    sendMessage(CProtocol::MSG_USE_HERO_ITEM, Value::object({{"iid", itemId}, {"hid", heroId}, {"num", count}}));
}

/// Asks for the equipment in the backpack (BeiBao), for the hero screen.
inline void CToS_HeroBeiBao() {
    sendMessage(CProtocol::MSG_GET_HERO_EQUIPS);
}

/// Puts a piece of equipment from the backpack on a hero.
inline void CToS_YingXiongArm(int packPos, int itemId, int heroId) {
    sendMessage(CProtocol::MSG_NET_USE_HE_ITEM, Value::object({{"bp", packPos}, {"iid", itemId}, {"hid", heroId}}));
}

/// Takes a piece of equipment off a hero.
inline void CToS_CutYingXiongEquip(int slot, int heroId) {
    sendMessage(CProtocol::MSG_NET_HE_OFF_EQUIP, Value::object({{"pos", slot}, {"heroid", heroId}}));
}

/// Raises the grade of the hero's troops (BZ) with a book.
inline void CToS_HeroUpBZ(int heroId) {
    sendMessage(CProtocol::MSG_UP_HERO_BZ, Value::object({{"hid", heroId}}));
}

/// Asks for a hero's active (ZhuDong) skills.
inline void CToS_HeroZhuDongSkill(int heroId) {
    sendMessage(CProtocol::MSG_GET_HERO_AUTO_SKILLS, Value::object({{"hid", heroId}}));
}

/// Asks what learning a skill costs.
inline void CToS_RequestHeroSkillLearnInfo(int heroId, int skillId) {
    sendMessage(CProtocol::MSG_LEARN_HERO_SKILL, Value::object({{"hid", heroId}, {"skid", skillId}}));
}

/// Confirms learning a skill.
inline void CToS_LearnHeroSkill(int heroId, int skillId) {
    sendMessage(CProtocol::MSG_LEARN_HSKILL_OK, Value::object({{"hid", heroId}, {"skid", skillId}}));
}

/// Asks what upgrading a skill costs.
inline void CToS_RequestHeroSkillUpgradeInfo(int heroId, int skillId) {
    sendMessage(CProtocol::MSG_UPGRADE_HERO_SKILL, Value::object({{"hid", heroId}, {"skid", skillId}}));
}

/// Confirms upgrading a skill.
inline void CToS_UpgradeHeroSkill(int heroId, int skillId) {
    sendMessage(CProtocol::MSG_UPGRADE_HSKILL_OK, Value::object({{"hid", heroId}, {"skid", skillId}}));
}

/// Asks for the speed-up offer of a skill being learned or upgraded.
inline void CToS_RequestHSkillSpeedup(int heroId, int skillId) {
    sendMessage(CProtocol::MSG_GET_HERO_SKILL_SPEED_INF, Value::object({{"hid", heroId}, {"skid", skillId}}));
}

/// Buys one of the offer's speed-ups, 1 to 5, for a skill.
inline void CToS_HSkillSpeedup(int heroId, int skillId, int option, int payType) {
    sendMessage(CProtocol::MSG_SPEED_UP_HERO_SKILL,
        Value::object({{"hid", heroId}, {"skid", skillId}, {"id", option}, {"type", payType}}));
}

/// Asks for a page, from 1, of the training (XunLian) screen.
inline void CToS_OpenHeroXunLian(int page) {
    sendMessage(CProtocol::MSG_OPEN_HERO_TRAIN, Value::object({{"page", page}}));
}

/// Starts training for the chosen heroes.
inline void CToS_SendXunLianTime(const std::vector<int>& heroIds, int hours) {
    sendMessage(CProtocol::MSG_HERO_START_TRAIN, Value::object({{"hid", Value::arrayOf(heroIds)}, {"time", hours}}));
}

/// Stops training.
inline void CToS_StopHeroXunLian(const std::vector<int>& heroIds) {
    sendMessage(CProtocol::MSG_STOP_TRAIN, Value::object({{"hid", Value::arrayOf(heroIds)}}));
}

/// Asks for the speed-up offer of a training hero.
inline void CToS_RequestHTrainSpeedup(int heroId) {
    sendMessage(CProtocol::MSG_GET_HERO_TRAIN_SPEED_INF, Value::object({{"hid", heroId}}));
}

/// Buys one of the offer's speed-ups, 1 to 5, for a hero's training.
inline void CToS_HTrainSpeedup(int heroId, int option, int payType) {
    sendMessage(
        CProtocol::MSG_SPEED_UP_HERO_TRAIN, Value::object({{"hid", heroId}, {"id", option}, {"type", payType}}));
}

/// Buys one more training place.
inline void CToS_AddTrainCapacity(int payType) {
    sendMessage(CProtocol::MSG_ADD_HERO_TRAIN_SIZE, Value::object({{"type", payType}}));
}

// Nothing calls these: each sends its message alone.

/// Asks for a hero's attributes again.
inline void CToS_FlushHeroAttr() {
    sendMessage(CProtocol::MSG_FLUSH_HERO_ATTR);
}

/// Sends a hero (yingxiong) into the fight (chuzhan), or back.
inline void CToS_YingXiongIsChuZhan() {
    sendMessage(CProtocol::MSG_NET_CHANGE_STATS);
}

/// Asks what raising a hero needs.
inline void CToS_GetHeroUpBZInfo() {
    sendMessage(CProtocol::MSG_GET_UP_HERO_BZ_NEED);
}

/// Asks for what a hero wears again.
inline void CToS_FlushHeroBeiBao() {
    sendMessage(CProtocol::MSG_GET_A_HERO_EQUIPS);
}

/// Asks for a hero's passive (beidong) skills.
inline void CToS_HeroBeiDongSkill() {
    sendMessage(CProtocol::MSG_GET_HERO_PASS_SKILLS);
}

/// Asks for a hero's training again.
inline void CToS_FlushHeroXunLianState() {
    sendMessage(CProtocol::MSG_A_HERO_TRAIN);
}

/// Chooses a hero's skill for the fight.
inline void CToS_SelectHeroSkill() {
    sendMessage(CProtocol::MSG_SET_HERO_FIGHT_SKILL);
}

/// Asks for a hero's training by its id.
inline void CToS_GetDefalutHeroXunLian() {
    sendMessage(CProtocol::MSG_GET_TRAIN_BY_HEROID);
}

} // namespace velbor::CToS
