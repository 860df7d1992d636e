/*
 * Fills the shop's cards from the server's rows and takes a purchase as far as the confirmation
 * dialog. A card's position fixes its currency, which then decides the price column, the balance
 * checked and the `buytype` in the order. The dialog receives the order together with the callback
 * that closes the shop.
 */
#include "screens/caravan/slots/buy_car_list_ui.h"

#include "data/caravan/transport_data.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {

BuyOneCarUI::BuyOneCarUI(int index) : VehicleCard(370), buytype(index == 0 ? fromPurse : inGold) {
    huobi.setText(caravanText(buytype == inGold ? "buycarlistui1" : "buycarlistui2"));
}

void BuyOneCarUI::showOffer(const Value& row) {
    carid = row[0].toInt();
    // Column 8 is the purse price and column 9 the gold price: with 500 and 20 there, the first
    // card asks 500 and the others 20.
    cost = row[buytype == inGold ? 9 : 8].toInt();
    showVehicle({row[0].toString(), row[1].toString(), row[7].toInt(), row[6].toInt(), row[10].toInt()});
    price.setPrice(buytype == inGold ? Currency::gold : Currency::copper, cost);
}

void BuyOneCarUI::onBuy() {
    const auto& state = transportData::get();
    // Checked before the dialog opens, so the player isn't asked to confirm something the balance
    // can't cover.
    if (buytype == inGold && !canAfford(Currency::gold, cost))
        return caravanNotice("buycarlistui3");
    if (buytype == fromPurse && state.paoshangMoeny < cost)
        return caravanNotice("buycarlistui4");

    const QString question = caravanText("buycarlistui5") + str(cost) + huobi.text() + caravanText("buycarlistui6");
    CommonDialogManager::get().showSimpleDialog(SimpleBuyData::TYPE_TRANSPORT_BUYCAR, question,
        SimpleBuyOrder{.seat_id = state.buycarSead_id, .carid = carid, .buytype = buytype, .closeUi = onBought});
}

buyCarListUI::buyCarListUI()
    : Window({.size = {840, 460},
          .title = caravanText("shopTitle"),
          .onClose = [this] { close(); },
          .centred = true,
          .modal = true,
          .visible = false}) {
    // The callback travels with the order and may outlive the window, hence the weak reference.
    for (BuyOneCarUI& card : car.all())
        card.onBought = [shop = Weak<buyCarListUI>{this}] {
            if (shop)
                shop->close();
        };
}

void buyCarListUI::setcarData(const Value& content) {
    car.showEach(content["vehicles_list"].items(), std::mem_fn(&BuyOneCarUI::showOffer));
}

} // namespace velbor
