#pragma once

#include "widgets/count_field.h"
#include "widgets/dialogs/common_dialog.h"
#include "widgets/price_tag.h"
#include "widgets/wupin.h"

namespace velbor {

/// Buys some of one item from a shop, or sells some from the backpack, for copper. A screen may have one of its own:
/// `ShopBuySell& sale = addPopUp<ShopBuySell>("sale")`, then `showData` and `open`.
class ShopBuySell final : public CommonDialog {
public:
    ShopBuySell();

    /// `pos` is the item's place in the backpack, `unitPrice` that of one, and `owned` the most that can be sold.
    /// `type` 3 names copper as the way to pay and 4 merit; any other leaves that label as it was.
    void showData(int iid, int pos, int unitPrice, bool buy, int type, int owned);
    /// The description comes from the item table, so an item's tip brings nothing new.
    void showDes() {}

private:
    static constexpr Bundle shopText{"Shop"};

    Label& addCaption(const QString& name, double y);
    qint64 total() const;
    void onSure();
    void buy() const;
    void sell();

    bool isBuy = true;
    int price = 0;

    Picture& well = addWell(top + 4, 164);
    wupin& _wp = well.add<wupin>("_wp", {.at = {22, 38}, .size = {88, 88}});
    Label& itemName = well.add<Label>("itemName", {.at = {130, 14}, .size = {340, 34}, .style = theme::heading});
    Label& _wupinUseArea = well.add<Label>("_wupinUseArea",
        {.at = {130, 52}, .size = {344, 102}, .style = theme::value.sized(dialogTextSize(12)), .wrap = true});
    Label& _count = addCaption("_count", 242);
    CountField& count =
        add<CountField>("count", {.at = {196, 242}, .onChange = [this](int) { _totalPay.setAmount(total()); }});
    Label& _price = addCaption("_price", 292);
    PriceTag& _totalPay = add<PriceTag>("_totalPay", {.at = {196, 292}, .size = {264, 44}});
    Label& _style = addCaption("_style", 334);
    Label& pay0 = add<Label>(
        "pay0", {.at = {198, 334}, .size = {260, 44}, .text = shopText("Shop2"), .style = theme::value.sized(20)});
    Label& pay1 = add<Label>("pay1",
        {.at = pay0.pos(), .size = pay0.size(), .text = shopText("Shop3"), .style = pay0.style(), .visible = false});
};

} // namespace velbor
