/*
 * Opens the shared dialogs, filling each with its data before showing it; the arrow of a
 * `SharedDialog` builds the dialog if it does not exist yet. Speed-ups and quick buys take two
 * steps: the kind is stored when the player starts one, and the server's answer is shown under the
 * kind stored last. The dialogs' headers are needed here because the manager's own header only
 * declares their classes.
 */
#include "widgets/dialogs/common_dialog_manager.h"

#include "net/requests/items.h"
#include "shell/modules.h"
#include "widgets/dialogs/add_capacity_dialog.h"
#include "widgets/dialogs/hero_use_item.h"
#include "widgets/dialogs/learn_skill.h"
#include "widgets/dialogs/quick_buy_dialog.h"
#include "widgets/dialogs/shop_buy_sell.h"
#include "widgets/dialogs/simple_comsume_dialog.h"
#include "widgets/dialogs/speedup_dialog.h"
#include "widgets/dialogs/upgrade_skill.h"
#include "widgets/dialogs/use_books.h"

namespace velbor {

void CommonDialogManager::showSimpleDialog(
    SimpleBuyData::Kind type, const Markup& text, const std::optional<SimpleBuyOrder>& data) {
    simpleDialog->showData(type, text, data);
    simpleDialog->open();
}

void CommonDialogManager::setSpeedupType(SpeedUpType type) {
    speedType = type;
    speedup->resets(type);
    speedup->open();
}

void CommonDialogManager::handleSpeedupInfo(const Value& data) {
    // An answer that comes before any speed-up was started is dropped. Closing the dialog does not
    // reset the kind, so a later answer still fills it.
    if (speedType != SpeedUpType::none)
        speedup->showSpeedData(SpeedupOffer::from(data));
}

void CommonDialogManager::XSYDSelectedLiQuan() {
    // The arrow builds the dialog if need be, so this does not depend on an earlier opening.
    speedup->changePay(Currency::coupons);
}

void CommonDialogManager::setQuickBuyType(QuickBuyType type) {
    quickBuyType = type;
    // Cleared with each new kind, or an ordinary purchase would pass for one that a dialog had
    // started.
    isDialogPurchase = false;
}

void CommonDialogManager::startQuickBuy(QuickBuyType type, int itemId, int count) {
    setQuickBuyType(type);
    CToS::CToS_QuickBuyItemsNeed(itemId, count);
}

void CommonDialogManager::startDialogPurchase(QuickBuyType type, int itemId) {
    // This has to come before the flag is set, because it clears the flag through
    // `setQuickBuyType`.
    startQuickBuy(type, itemId);
    isDialogPurchase = true;
}

void CommonDialogManager::showQuickBuyDialog(const Value& data) {
    quickBuy->buyType = quickBuyType;
    quickBuy->showBuyInfo(data);
    quickBuy->open();
}

void CommonDialogManager::showAddCapacity(AddCapacityType type, int price, int param) {
    addCapacity->setShow(type, price, param);
    addCapacity->open();
}

void CommonDialogManager::showUseBooks(int bid, int has, UseBookType type, const UseBookParam& pa) {
    useBook->setInfo(bid, has, type, pa);
    useBook->open();
}

void CommonDialogManager::showSkillLearn(int skill, int pic, int has, int hero) {
    learnSkillComp->setInfo(skill, pic, has, hero);
    // While the guide is there, the dialog goes beneath it; a plain `open` would bring the dialog
    // to the front and cover the guide.
    if (auto* guide = getDataByName<Node>(ModuleDictionary::XINSHOUYINDAO))
        learnSkillComp->openBeneath(*guide);
    else
        learnSkillComp->open();
}

void CommonDialogManager::showSkillUpgrade(int skill, int lvl, int tq, int hero) {
    upgradeSkillComp->setInfo(skill, lvl, tq, hero);
    upgradeSkillComp->open();
}

void CommonDialogManager::showShopBuySell(int iid, int pos, int price, bool buy, int type) {
    shopBuySell->showData(iid, pos, price, buy, type, 1);
    shopBuySell->open();
}

void CommonDialogManager::showUseItemBar(const Value& items) {
    heroUseItem->setInfo(items);
    heroUseItem->open();
}

void CommonDialogManager::showDesOnBuy() {
    // Asks with `ifBuilt` because the arrow would build a dialog that nobody has opened.
    if (ShopBuySell* dialog = shopBuySell.ifBuilt())
        dialog->showDes();
}

} // namespace velbor
