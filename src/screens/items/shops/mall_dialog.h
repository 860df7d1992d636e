#pragma once

#include "contracts/items.h"
#include "screens/items/shops/buy_wp_ui_com.h"
#include "shell/module.h"
#include "stage/controls/scroll_area.h"
#include "stage/controls/tabs.h"
#include "stage/stage.h"
#include "widgets/window.h"

namespace velbor {

class ShopMessageUICom;

/// The mall (shangcheng): goods for gold or coupons. They are asked for once a login.
class MallDialog final : public Dialog, public IMall {
public:
    MallDialog() { window.centreContentAcross(); }

    void init() override;
    void open() override { show(); }
    void close() override;
    /// The buy dialog takes its description from the item table.
    void showDesOnBuy() override {}

private:
    static constexpr Bundle text{"Shop"};

    void ShangChengText(const Value& content);
    void offer(const ShopMessageUICom& cell);

    // Laid out at 525 by 439 and drawn 1.6 times as large, it stands in the middle of the stage, as high as the stage.
    Window& window = add<Window>("window",
        {.size = {840, 650},
            .title = text("mallTitle"),
            .onClose = [this] { close(); },
            .fills = Window::placed({(Stage::width - 840) / 2, (Stage::height - 702.4) / 2}, {525, 439}, {1.6, 1.6})});
    TabBar& _stateBtn = window.add<TabBar>("_stateBtn", {.at = {24, 22}, .size = {150, 44}, .labels = {text("Mall0")}});
    Picture& well = window.add<Picture>("well", {.at = {22, 66}, .size = {740, 484}, .source = "panel"});
    ScrollArea& goods = well.add<ScrollArea>("goods", {.at = {6, 6}, .size = {728, 472}});
    Label& balances = window.add<Label>("balances",
        {.at = {34, 554}, .size = {110, 44}, .text = text("mallBalance"), .style = theme::caption.sized(20)});
    PriceTag& _textLabel1 =
        window.add<PriceTag>("_textLabel1", {.at = {150, 554}, .size = {170, 44}, .currency = Currency::coupons});
    PriceTag& _textLabel2 =
        window.add<PriceTag>("_textLabel2", {.at = {330, 554}, .size = {170, 44}, .currency = Currency::gold});
    BuyWPUICom& buyDialog = addPopUp<BuyWPUICom>("mallBuy");
};

} // namespace velbor
