#pragma once

#include "widgets/dialogs/common_dialog.h"
#include "widgets/dialogs/dialog_kinds.h"
#include "widgets/price_tag.h"

namespace velbor {

/// Offers more room of one kind, for gold. The opener names the price; the server checks the funds.
class AddCapacityDialog final : public CommonDialog {
public:
    AddCapacityDialog();

    /// For the workshop, `line` is 1 for dismantling, 2 for refining and 3 for assembly.
    void setShow(AddCapacityType type, int price, int line = 0);

private:
    static constexpr Currency payType = Currency::gold;

    void onBuy();

    AddCapacityType addType = AddCapacityType::BACKPACK;
    int param = 0;

    Picture& well = addWell(top + 4, 124);
    Picture& emblem = well.add<Picture>("emblem", {.at = {14, 14}});
    Label& _info = well.add<Label>("_info", {.at = {116, 10},
                                                .size = {well.width() - 136, 104},
                                                .style = theme::value.sized(questionSize),
                                                .align = Align::centre,
                                                .wrap = true,
                                                .middle = true});
    PriceTag& _price = add<PriceTag>("_price", {.at = {342, 198}, .size = {130, 44}, .currency = payType});
};

} // namespace velbor
