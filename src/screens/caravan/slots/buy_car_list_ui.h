#pragma once

#include "screens/caravan/vehicle_card.h"
#include "stage/row.h"
#include "widgets/price_tag.h"
#include "widgets/window.h"

namespace velbor {

/// One offer of the vehicle shop. The first card is paid from the trade purse, the others in gold.
class BuyOneCarUI final : public VehicleCard {
public:
    explicit BuyOneCarUI(int index);

    void showOffer(const Value& row);

    /// Runs once the purchase has gone out.
    Action onBought;

private:
    /// The numbers are those on the wire.
    enum BuyType { fromPurse = 0, inGold = 1 };

    void onBuy();

    BuyType buytype;
    int carid = 0;
    int cost = 0;

    PriceTag& price = add<PriceTag>("price", {.at = {234, 262}, .align = Align::right});
    /// The currency's name.
    Label& huobi = add<Label>("huobi", {.at = {22, 262}, .size = {100, 30}, .style = theme::caption});
    Button& sureBuybtn = add<Button>("sureBuybtn",
        {.at = {48, 302}, .label = caravanText("shopBuy"), .skin = "bigBtnStyle", .onTap = [this] { onBuy(); }});
};

/// The vehicle shop, which sells a vehicle for the seat `transportData::buycarSead_id`.
class buyCarListUI final : public Window {
public:
    buyCarListUI();

    void setcarData(const Value& content);
    void close() { hide(); }

private:
    Row<BuyOneCarUI>& car = add<Row<BuyOneCarUI>>("car", {.at = {margin, top + 4}, .count = 3, .pitch = 268});
};

} // namespace velbor
