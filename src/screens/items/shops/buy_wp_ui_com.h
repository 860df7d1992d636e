#pragma once

#include "widgets/count_field.h"
#include "widgets/currency_choice.h"
#include "widgets/dialogs/common_dialog.h"
#include "widgets/price_tag.h"
#include "widgets/wupin.h"

namespace velbor {

/// Buys some of one good (WP, wupin) of the mall, for gold or for coupons.
class BuyWPUICom final : public CommonDialog {
public:
    BuyWPUICom();

    /// `type` is 1 for gold, 2 for coupons, 3 for either. `name` stands in for an item that the item table lacks.
    void init(int id, int pic, int price, int type, const QString& name = {});
    void focusCount() { count.takeKeyboard(); }
    /// Releases the item's picture.
    void destroy() { _wupinImg.destroy(); }

private:
    static constexpr Bundle shopText{"Shop"};

    qint64 totalMoney() const { return qint64{onePrice} * count.count(); }
    void showTotal();
    void onBuy();
    void payForShortfall() const;
    void sendPurchase() const;

    int wupinId = 0;
    int onePrice = 0;

    Picture& well = addWell(top + 4, 140);
    wupin& _wupinImg = well.add<wupin>("wupinImg", {.at = {22, 26}, .size = {88, 88}});
    Label& itemName = well.add<Label>("itemName", {.at = {130, 14}, .size = {380, 34}, .style = theme::heading});
    Label& _wupinUseArea =
        well.add<Label>("_wupinUseArea", {.at = {130, 52}, .size = {384, 78}, .style = theme::value, .wrap = true});
    CountField& count = add<CountField>("count",
        {.at = {160, 218}, .digits = 3, .onChange = [this](int) { showTotal(); }, .names = {.field = "_inputBuyNum"}});
    /// The boxes for gold (yinyuan) and coupons (liquan).
    CurrencyChoice& buyType =
        add<CurrencyChoice>("buyType", {.at = {150, 272},
                                           .size = {284, 44},
                                           .onChoose = [this](Currency) { showTotal(); },
                                           .names = {"_yinyuanGouImg", "_liquanGouImg", "copperBox"}});
    PriceTag& _buyTotalNum =
        add<PriceTag>("_buyTotalNum", {.at = {160, 324}, .size = {180, 44}, .style = theme::highlight.sized(24)});
    Label& _type = add<Label>("_type", {.at = {344, 324}, .size = {150, 44}, .style = theme::caption.sized(20)});
};

} // namespace velbor
