#pragma once

#include "net/requests/content.h"
#include "widgets/currency_choice.h"
#include "widgets/dialogs/common_dialog.h"
#include "widgets/dialogs/dialog_kinds.h"
#include "widgets/price_tag.h"

namespace velbor {

class GuideMarks;

/// Sells the items that an action lacks, all at once, in one of the currencies that the server accepts.
class QuickBuyDialog final : public CommonDialog {
public:
    QuickBuyDialog();

    /// Takes the server's offer: "items", and a total under "yy", "lj" and "tb" for each currency that it accepts.
    void showBuyInfo(const Value& data);

    QuickBuyType buyType = QuickBuyType::none;

private:
    void showItems();
    void placeCurrencies();
    void showTotal();
    void onBuy();
    void firstShowing() override;
    void finishGuideStep();

    /// Item ids with their counts.
    std::vector<IntPair> itemsData;
    std::map<Currency, int> totals;
    Weak<GuideMarks> marks;

    Picture& well = addWell(top + 4, 150);
    /// The strip of the items' slots, as wide as four of them, in the middle.
    Node& itemContainer = add<Node>("itemContainer", {.at = {76, 74}});
    CurrencyChoice& payType;
    PriceTag& _totalPay =
        add<PriceTag>("_totalPay", {.at = {320, 306}, .size = {200, 44}, .style = theme::highlight.sized(24)});
    Button& _buyBut = addConfirm("_buyBut", Foot::left, {}, [this] { onBuy(); });
    Button& _cancel = addCancel("_cancel", text("quickbuydialog2"));
};

} // namespace velbor
