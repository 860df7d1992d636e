/*
 * Builds a modal prompt for an amount of copper and hands the number to a callback. Deposit and
 * withdrawal share the constructor and differ just in title, caption and the money that limits the
 * amount. Confirming passes the number on and hides the window; cancelling hides it and resets the
 * field.
 */
#include "screens/caravan/house/purse_window.h"

#include "data/caravan/transport_data.h"

namespace velbor {

PurseWindow::PurseWindow(const char* titleKey, const char* sourceKey, const Observable<int>& money, Send send)
    : Window({.size = {540, 290}, .title = caravanText(titleKey), .centred = true, .modal = true, .visible = false}),
      source(money),
      send(std::move(send)) {
    well.add<Picture>("chest", {.at = {14, 10}, .source = "images/Transport/purse.png"});
    addFact(well, "balance", sourceKey, {150, 24}, 322).bind(source);
    well.add<Button>(
        "_maxBtn", {.at = {368, 70}, .size = {104, 48}, .label = caravanText("getinmoneycom3"), .onTap = [this] {
                        _input.setText(str(source.value()));
                    }});
    add<ButtonBigSizePublic>(
        "_sureBtn", {.at = {96, 216}, .label = caravanText("getinmoneycom1"), .onTap = [this] { onSure(); }});
    add<Button>("_cancelBtn",
        {.at = {284, 216}, .size = {160, 52}, .label = caravanText("getinmoneycom2"), .onTap = [this] { onCancel(); }});
}

void PurseWindow::onSure() {
    // An amount of 0 sends nothing and leaves the window open. After a send the number stays in
    // the field, until ShangHuiPlayerMain calls initVar() on a successful reply.
    if (const int amount = toInt(_input.text()); amount > 0) {
        send(amount);
        hide();
    }
}

void PurseWindow::onCancel() {
    hide();
    initVar();
}

GetInMoneyUICom::GetInMoneyUICom(Send send)
    : PurseWindow("purseDepositTitle", "purseCopper", RoleData::get().currTB, std::move(send)) {}

GetOutMoneyUICom::GetOutMoneyUICom(Send send)
    : PurseWindow("purseWithdrawTitle", "purseFunds", transportData::get().paoshangMoeny, std::move(send)) {}

} // namespace velbor
