/*
 * Lets the player choose a count and a currency for one mall good, then sends the purchase or
 * turns to payment. `init` loads the good, and each change of count or currency leads to
 * `showTotal`. Confirming runs `onBuy`, which weighs the total against the balance and picks
 * `sendPurchase` or `payForShortfall`. Both read the good, the count and the currency from the
 * dialog itself, so these must outlast its closing.
 */
#include "screens/items/shops/buy_wp_ui_com.h"

#include "contracts/main_screen.h"
#include "data/items/item_data.h"
#include "net/requests/items.h"
#include "shell/alert_show.h"
#include "shell/platform_data.h"
#include "shell/tell.h"
#include "widgets/dialogs/item_caption.h"
#include "widgets/simple_mouse_down_class.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int equipmentCap = 20;
constexpr int usualCap = 99;

// Any code that is neither 3 nor the one for coupons gives gold, so the list is never empty.
std::vector<Currency> currenciesOf(int buyType) {
    constexpr int either = 3;
    if (buyType == either)
        return {Currency::gold, Currency::coupons};
    return {buyType == payCode(Currency::coupons) ? Currency::coupons : Currency::gold};
}

} // namespace

BuyWPUICom::BuyWPUICom() : CommonDialog({.size = {580, 460}, .title = "buyItem"}) {
    // Each caption takes its height on the dialog from the field it names, so the two stay level
    // when a field is moved.
    for (const auto& [key, y] : {std::pair{"Shop6", count.y()}, {"Shop8", buyType.y()}, {"Shop7", _buyTotalNum.y()}})
        add<Label>(
            "caption", {.at = {44, y}, .size = {114, 44}, .text = shopText(key), .style = theme::caption.sized(20)});
    attachItemTip(_wupinImg);
    addConfirm("_buyBtn", Foot::left, shopText("mallBuy"), [this] { onBuy(); });
    addCancel("_buyCancel", shopText("Shop5"));
    // The count field holds the arrows to the cap of the good on show.
    add<SimpleMouseDownClass>("stepper").addMouseDownEvent(
        add<Button>("nextBtn", {.at = {444, 218}, .skin = "arrowUp"}),
        add<Button>("prevBtn", {.at = {491, 218}, .skin = "arrowDown"}), [this](int number) { count.setCount(number); },
        1, usualCap);
}

void BuyWPUICom::init(int id, int pic, int price, int type, const QString& name) {
    wupinId = id;
    // Set before the currencies and the count, whose callbacks work out the total from it.
    onePrice = price;
    _wupinImg.ShowObject(id, 0, 1);
    // Comes after `ShowObject`, so that the picture handed in is the one that stays.
    _wupinImg.showPicture(pic);
    showItemName(itemName, id);
    if (itemName.text().isEmpty()) {
        itemName.setText(name);
        itemName.setColour(theme::white);
    }
    _wupinUseArea.setText(ItemData::get().getItemDes(id));
    buyType.offer(currenciesOf(type));
    count.reset(ItemId::isEquipment(id) ? equipmentCap : usualCap);
}

void BuyWPUICom::showTotal() {
    const bool inCoupons = buyType.chosen() == Currency::coupons;
    _buyTotalNum.setPrice(inCoupons ? Currency::coupons : Currency::gold, totalMoney());
    _type.setText(shopText(inCoupons ? "Mall9" : "Mall8"));
}

void BuyWPUICom::onBuy() {
    // Releases only the picture; the id, price, count and currency are still needed below.
    destroy();
    closeConfirmed();
    if (canAfford(buyType.chosen(), totalMoney()))
        sendPurchase();
    else
        payForShortfall();
}

// Without a `uid` the player is only told of the shortfall, in words that depend on the currency.
// Otherwise the main screen gets the count and the price of one, not the total: 5 at 30 go out as
// 5 and 30.
void BuyWPUICom::payForShortfall() const {
    if (PlatformData::get().uid.isEmpty())
        AlertShow::info(shopText(buyType.chosen() == Currency::gold ? "Mall2" : "Mall3"));
    else
        tell(ModuleDictionary::MAINUI, &IPayment::PayEvents, wupinId, count.count(), onePrice);
}

// The first request is for gold alone and needs both `openid` and `openkey`; all else takes the
// second, which names the currency. Their arguments differ in order: the first starts with the
// price, the second with the item id.
void BuyWPUICom::sendPurchase() const {
    const auto& platform = PlatformData::get();
    const bool isOnSocialPlatform = !platform.openid.isEmpty() && !platform.openkey.isEmpty();
    if (isOnSocialPlatform && buyType.chosen() == Currency::gold)
        CToS::CToS_ZuntPayInMall(onePrice, wupinId, count.count());
    else
        CToS::CToS_BuyItemInMall(wupinId, count.count(), payCode(buyType.chosen()));
}

} // namespace velbor
