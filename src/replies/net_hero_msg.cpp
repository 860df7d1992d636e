#include "replies/receivers.h"

#include "contracts/heroes.h"
#include "contracts/items.h"
#include "contracts/role_progress.h"
#include "data/heroes/hero_data.h"
#include "data/reply_state.h"
#include "net/requests/items.h"
#include "shell/alert_show.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {

using namespace CProtocol;
using namespace ModuleDictionary;

namespace {

void showOtherPlayersHeroes(const Value& content) {
    const bool isRefused = content == 1;
    if (isRefused) {
        // No screen opens whose closing would clear the flag, and the next list may well be the player's own.
        HeroData::get().isChickOtherMsg = false;
        AlertShow::info(netText("NetHero0"));
        return;
    }
    loadModule(OTHERPLAYER);
    if (auto* screen = getDataByName<IOtherPlayer>(OTHERPLAYER))
        screen->addDataToList(content);
    else
        NetHeroMSG::get().savePlayerData = content;
}

/// A page of heroes (yingxiong). The reply does not say whose they are; whoever asked has set the flag.
void AddYingXiongMessage(const Value& content) {
    if (HeroData::get().isChickOtherMsg)
        showOtherPlayersHeroes(content);
    else
        tell(HEROINFO, &IHeroMsg::GetNetHeroMsg, content);
}

void AddYingXiongEquip(const Value& content) {
    if (HeroData::get().isSelectedOtherHero) {
        tell(OTHERPLAYER, &IOtherPlayer::showCurrentHeroMsg, content);
        return;
    }
    tell(HEROINFO, &IHeroMsg::GetNetOneHeroMsg, content);
    tellIfShowing(QIANGHUA, &IQianghua::HeroEquipment, content);
}

void getHid_HP(const Value&) {
    tell(HEROINFO, &IHeroMsg::freshHeroFresh);
    tell(HEROINFO, &IHeroMsg::freshHeroUI);
}

/// A piece in the bag was strengthened: [position, new item id].
void upgradeEquipSuccess(const Value& content) {
    const int position = content[0].toInt();
    const int newId = content[1].toInt();
    tell(HEROINFO, &IHeroMsg::changeEquipID, newId);
    if (auto* screen = getDataByName<IQianghua>(QIANGHUA))
        screen->changeEquipID(position, newId);
    else
        CToS::CToS_RequestEquipInfo(newId);
}

/// A worn piece was strengthened: [hero id, position, new item id].
void upgradeHeroEquipSuccess(const Value& content) {
    const int heroId = content[0].toInt();
    const int position = content[1].toInt();
    const int newId = content[2].toInt();
    tell(HEROINFO, &IHeroMsg::changeHeroEquipID, newId, heroId, position);
    tell(QIANGHUA, &IQianghua::changeHeroEquipID, newId, heroId, position);
    // Asked for even while the screen is loaded, which asks again for the piece that it shows.
    CToS::CToS_RequestEquipInfo(newId);
}

/// Exactly one screen takes the new military rank (junxian) over. A reply that names none is no promotion.
void LevelUpPlayerJunXian(const Value& content) {
    if (content["jx"].isPresent())
        tell(findModule(ROLEINFO) ? ROLEINFO : MAINUI, &IPromotion::LevelUpPlayerJunXian, content);
}

void getFixResult(const Value& content) {
    AlertShow::info(netText(content.toInt() == 1 ? "NetHero1" : "NetHero2"));
}

template <class Operation>
MessageHandler toHeroScreen(Operation operation) {
    return toScreen(HEROINFO, operation);
}

/// [hero id, troop kind, book, books held]
void getUpBZInfo(const Value& content) {
    CommonDialogManager::get().showUseBooks(content[2].toInt(), content[3].toInt(), UseBookType::HERO_UPBZ,
        {.hid = content[0].toInt(), .bz = content[1].toInt()});
}

/// "need" is [skill id, book, books held].
void getSkillLearnInfo(const Value& content) {
    const Value need = content["need"];
    CommonDialogManager::get().showSkillLearn(
        need[0].toInt(), need[1].toInt(), need[2].toInt(), content["hid"].toInt());
}

/// "need" is [skill id, present level, copper].
void getSkillUpgradeInfo(const Value& content) {
    const Value need = content["need"];
    CommonDialogManager::get().showSkillUpgrade(
        need[0].toInt(), need[1].toInt(), need[2].toInt(), content["hid"].toInt());
}

void addHeroes(const ReplyTable& table) {
    table.always(MSG_NET_GET_ALL_HEROS, "AddYingXiongMessage", AddYingXiongMessage);
    table.always(MSG_NET_GET_A_HERO, "AddYingXiongEquip", AddYingXiongEquip);
    table.always(MSG_NET_DEL_A_HERO, "DeleteCurrentYingXiong", toHeroScreen(&IHeroMsg::DeleteHero));
    table.always(MSG_ADD_HERO_SIZE, "getAddHeroResult", toHeroScreen(&IHeroScreen::handleAddResult));
    table.withContent(MSG_FLUSH_HERO_ATTR, "getHid_HP", getHid_HP);
    table.withContent(MSG_GET_ITEM_TYPE, "getItemInfo", toHeroScreen(&IHeroScreen::getHeroBeiBaoWare));
    table.withContent(MSG_GET_UP_HERO_BZ_NEED, "getUpBZInfo", getUpBZInfo);
    table.withContent(MSG_UP_HERO_BZ, "getUpBZResult", toHeroScreen(&IHeroScreen::handleUpBZResult));
    table.withContent(MSG_NET_UPDATE_JX, "LevelUpPlayerJunXian", LevelUpPlayerJunXian);
}

void addEquipment(const ReplyTable& table) {
    table.always(MSG_GET_HERO_EQUIPS, "AddHeroBeiBaoData", toHeroScreen(&IHeroMsg::GetNetHeroBeiBao));
    table.always(MSG_NET_USE_HE_ITEM, "AddDragYingXiongEquip", toHeroScreen(&IHeroMsg::GetNetHeroPutArmPos));
    table.always(MSG_NET_HE_OFF_EQUIP, "CutYingXiongEquip", toHeroScreen(&IHeroMsg::GetNetHeroCutArmPos));
    table.always(MSG_GET_A_HERO_EQUIPS, "FlushYingXiongEquip", toHeroScreen(&IHeroMsg::GetNetFlushHeroZhuangBei));
    table.withContent(MSG_UPGRADE_HERO_ITEM, "upgradeEquipSuccess", upgradeEquipSuccess);
    table.withContent(MSG_UPGRADE_A_HERO_ITEM, "upgradeHeroEquipSuccess", upgradeHeroEquipSuccess);
    table.withContent(MSG_FIX_HERO_A_EQUIP, "getFixResult", getFixResult);
    table.withContent(MSG_FIX_HERO_ALL_EQUIPS, "getFixResult", getFixResult);
}

void addSkills(const ReplyTable& table) {
    table.always(MSG_GET_HERO_PASS_SKILLS, "GetHeroBeiDongSkill", toHeroScreen(&IHeroMsg::GetNetHeroBeiDongSkill));
    table.always(MSG_GET_HERO_AUTO_SKILLS, "GetHeroZhuDongSkill", toHeroScreen(&IHeroMsg::GetNetHeroZhuDongSkill));
    table.withContent(MSG_LEARN_HERO_SKILL, "getSkillLearnInfo", getSkillLearnInfo);
    table.withContent(MSG_LEARN_HSKILL_OK, "HeroLearnSkill", toHeroScreen(&IHeroMsg::learnNewSkill));
    table.withContent(MSG_UPGRADE_HERO_SKILL, "getSkillUpgradeInfo", getSkillUpgradeInfo);
    table.withContent(MSG_UPGRADE_HSKILL_OK, "getNewLevelSkillInfo", toHeroScreen(&IHeroMsg::getNewSkillTime));
}

} // namespace

void addNetHeroMSG(const ReplyTable& table) {
    addHeroes(table);
    addEquipment(table);
    addSkills(table);
}

} // namespace velbor
