/*
 * Trades a number of one item with the shop, in either direction. `showData` sets the direction,
 * unit price, wording and count limit; after that, changes of the count recompute the displayed
 * price through `total`. `onSure` closes the dialog and branches to `buy`, which checks the copper
 * first, or to `sell`, which waits for the server's answer to tell the backpack.
 */
#include "widgets/dialogs/shop_buy_sell.h"

#include "contracts/items.h"
#include "data/items/item_data.h"
#include "data/role/role_data.h"
#include "net/requests/items.h"
#include "shell/alert_show.h"
#include "shell/tell.h"
#include "widgets/dialogs/item_caption.h"
#include "widgets/simple_mouse_down_class.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int mostEquipment = 20;
constexpr int mostOfOthers = 99;
// A VIP pays nine tenths of the full price.
constexpr int vipTenths = 9;
constexpr int copperLabel = 3;
constexpr int meritLabel = 4;

} // namespace

ShopBuySell::ShopBuySell() : CommonDialog({.size = {540, 464}}) {
    attachItemTip(_wp);
    addConfirm("_buyBut", Foot::left, shopText("Shop4"), [this] { onSure(); });
    addCancel("_cancel", shopText("Shop5"));

    // The count field's own buttons do the stepping here, so the stepper's arrows stay hidden.
    add<SimpleMouseDownClass>("stepper").addMouseDownEvent(
        add<Button>("nextBtn", {.at = {466, 220}, .skin = "arrowUp", .visible = false}),
        add<Button>("prevBtn", {.at = {466, 264}, .skin = "arrowDown", .visible = false}),
        [this](int number) { count.setCount(number); }, 1, mostEquipment);
}

void ShopBuySell::showData(int iid, int pos, int unitPrice, bool buy, int type, int owned) {
    // `total` reads the direction and the price whenever the count field reports a change, so both
    // are stored before the count is reset below.
    isBuy = buy;
    price = unitPrice;
    setTitle(text(buy ? "buyItem" : "sellItem"));
    _count.setText(shopText(buy ? "Shop6" : "Shop9"));
    _price.setText(shopText(buy ? "Shop7" : "Shop10"));
    _style.setText(shopText(buy ? "Shop8" : "Shop11"));

    _wp.destroy();
    _wp.ShowObject(iid, pos, 1);
    showItemName(itemName, iid);
    _wupinUseArea.setText(ItemData::get().getItemDes(ItemId::baseOf(iid)));
    // A sale is limited by what the player owns, a purchase by the kind of item: 20 for equipment,
    // 99 for anything else.
    count.reset(!buy ? owned : ItemId::isEquipment(iid) ? mostEquipment : mostOfOthers);

    if (type == copperLabel || type == meritLabel) {
        pay0.setVisible(type == copperLabel);
        pay1.setVisible(type == meritLabel);
    }
}

Label& ShopBuySell::addCaption(const QString& name, double y) {
    return add<Label>(name, {.at = {78, y}, .size = {114, 44}, .style = theme::caption.sized(20)});
}

// The product is taken in 64 bits, as a large price times the count could overflow an int. The
// discount applies to purchases alone and rounds down: 3 items at 15 make 45, and a VIP pays 45 *
// 9 / 10 = 40.
qint64 ShopBuySell::total() const {
    const qint64 full = qint64{price} * count.count();
    return isBuy && RoleData::get().vipTime > 0 ? full * vipTenths / 10 : full;
}

void ShopBuySell::onSure() {
    close();
    if (isBuy)
        buy();
    else
        sell();
}

void ShopBuySell::buy() const {
    // The same `total` that the price tag shows is checked here, so a VIP needs only the reduced
    // sum.
    if (checkFunds(Currency::copper, total(), shopText("Shop12")))
        CToS::c2s_inShangchengMai_Data(_wp.itemid, count.count());
}

void ShopBuySell::sell() {
    // The answer says only whether it worked, and the dialog may show another item by then.
    onMessage(*this, CProtocol::MSG_NET_SSELL,
        [itemId = _wp.itemid, sold = count.count(), position = _wp.position](const Value& content) {
            if (content == 1)
                tellIfShowing(ModuleDictionary::NEWBACKPACK, &IBackpack::handleSellResult, itemId, sold, position);
            else
                AlertShow::info(shopText("Shop13"));
        });
    CToS::c2s_ShangDian_sale(_wp.itemid, count.count(), _wp.position);
}

} // namespace velbor
