/*
 * Keeps the server's records of items and heroes and hands finished tip content to the tips
 * manager. Item texts come from the tables or, when a message arrives, from its merged record. A
 * hero is registered first, and its card is delivered from the record if that is fresh; otherwise
 * a request goes out, and the answer fills the record and delivers it.
 */
#include "widgets/tips/tips_data.h"

#include "contracts/items.h"
#include "data/heroes/army_data.h"
#include "data/items/item_data.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "net/requests/heroes.h"
#include "shell/tell.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/tips/game_tips_manager.h"
#include "widgets/tips/item_tip_texts.h"
#include "widgets/tips/tips_utils.h"

namespace velbor {
namespace {

void deliver(const TipContent& content) {
    GameTipsManager::get().getPrepareData(content);
}

} // namespace

// The order of the tests matters: caravan goods get their goods text even when they are equipment
// or a bomb. An unknown id delivers an empty text, so a delivery is made in any case.
void TipsData::prepareItemTips(int id, const std::optional<CaravanGoods>& ps) const {
    const ItemData& items = ItemData::get();
    const ItemInfo* item = items.getItemInfo(id);
    if (!item)
        deliver(Markup{});
    else if (ps)
        deliver(comboGoodsTips(*item, *ps));
    else if (ItemId::isEquipment(id))
        deliver(comboEquipTips(id, items, ArmyData::get()));
    else if (TipsUtils::isBomb(id))
        deliver(comboBombTips(id, item->needLvl));
    else
        deliver(comboItemTips(*item));
}

// An unknown id gets a new record at the end. The reference points into the vector, so it must not
// be kept past the next call, which may move the records.
ItemTipsData& TipsData::itemRecord(int id) {
    if (ItemTipsData* known = findBy(allItemTips, &ItemTipsData::id, id))
        return *known;
    allItemTips.emplace_back().id = id;
    return allItemTips.back();
}

void TipsData::getItemTips(const Value& data) {
    ItemTipsData& record = itemRecord(data["id"].toInt());
    record.initData(data);
    deliver(record.getInfoString());
    // The record is already filled here, so `getItemDes` gives the new description to whoever asks
    // for it from now on.
    CommonDialogManager::get().showDesOnBuy();
    tell(ModuleDictionary::MALL, &IMall::showDesOnBuy);
}

void TipsData::handleItemEndure(int iid, int endure) {
    ItemTipsData& record = itemRecord(iid);
    // Each point of wear takes 5 percent: an `endure` of 3 leaves 85, and 20 leaves 0.
    record.nj = truncated(100 - 5.0 * endure);
    deliver(record.getInfoString());
}

QString TipsData::getItemDes(int id) const {
    const ItemTipsData* record = findBy(allItemTips, &ItemTipsData::id, id);
    return record ? record->des : QString{};
}

void TipsData::getPlayerHeroDataEx(int pid, int hid, const QString& pname, const QString& hname, int pj) {
    ShowHero hero;
    hero.initex(pid, hid, pname, hname, pj);
    registerHero(hero);
}

void TipsData::getPlayerHeroData(const Value& data) {
    ShowHero hero;
    hero.init(data);
    registerHero(hero);
}

// A hero counts as known when both owner and hero id match. It keeps its old names and details and
// is just marked for a new request.
void TipsData::registerHero(const ShowHero& hero) {
    const auto ids = [](const ShowHero& each) { return std::pair{each.playerid, each.heroid}; };
    if (ShowHero* known = findBy(allPlayerHeros, ids, ids(hero)))
        known->needNewInfo = true;
    else
        allPlayerHeros.push_back(hero);
}

void TipsData::getHeroTips(int id) const {
    const ShowHero* hero = findBy(allPlayerHeros, &ShowHero::heroid, id);
    if (hero && !hero->needNewInfo)
        deliver(*hero);
    else
        CToS::CToS_RequestHeroInfo(id, hero ? hero->playerid : RoleData::get().id);
}

void TipsData::getHeroInfo(const Value& data) {
    // An answer about an unregistered hero is dropped. For a known one, `updateInfo` clears the
    // mark, so the next tip needs no request.
    if (ShowHero* hero = findBy(allPlayerHeros, &ShowHero::heroid, data["hero"][0].toInt())) {
        hero->updateInfo(data);
        deliver(*hero);
    }
}

} // namespace velbor
