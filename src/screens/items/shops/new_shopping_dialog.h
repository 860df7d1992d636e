#pragma once

#include "shell/module.h"
#include "stage/controls/scroll_area.h"
#include "widgets/dialogs/shop_buy_sell.h"

namespace velbor {

class NewShopUi;

/// An NPC's shop: lists the goods that the server sent last, to be bought for copper.
class NewShoppingDialog final : public Dialog, public IFlushData {
public:
    void open() override;
    /// Closes the backpack too.
    void close() override;
    /// The goods do not depend on the bag.
    void FlushData() override {}

private:
    static constexpr Bundle text{"Shop"};

    void showShopItems();
    void BuyItem(const NewShopUi& cell);

    Window& window = add<Window>(
        "window", {.at = {0, 20}, .size = {600, 530}, .title = text("shopTitle"), .onClose = [this] { close(); }});
    Picture& counter = window.add<Picture>("counter", {.at = {22, 56}, .source = "images/shop/counter.png"});
    Picture& well = window.add<Picture>("well", {.at = {20, 148}, .size = {560, 362}, .source = "panel"});
    ScrollArea& sellContainer = well.add<ScrollArea>("sellContainer", {.at = {6, 6}, .size = {550, 350}});
    Label& emptyNote = well.add<Label>("emptyNote",
        {.size = well.size(), .text = text("soldOut"), .style = theme::caption.sized(22), .align = Align::centre});
    ShopBuySell& _buyUICom = addPopUp<ShopBuySell>("_buyUICom");
};

} // namespace velbor
