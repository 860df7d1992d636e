/*
 * Shows how much stamina the next online gift brings and claims it, asking first if the limit
 * would be reached.
 */
#include "screens/main/gifts/online_gift_dialog.h"

#include "data/role/role_data.h"
#include "net/requests/role.h"
#include "shell/alert_show.h"

namespace velbor {
namespace {

constexpr int staminaLimit = 200;

// Grows by 20 with each gift taken: 20 after none, 60 after two.
qint64 nextGift() {
    return 20 * (qint64{RoleData::get().getTimes} + 1);
}

} // namespace

void OnlineGiftDialog::open() {
    show();
    showMessage();
}

void OnlineGiftDialog::showMessage() {
    _tl.setText("+" + str(nextGift()));
}

void OnlineGiftDialog::askToTake() {
    // With a gift of 40, stamina of 150 goes straight on, while 160 makes 200 and asks.
    if (nextGift() + RoleData::get().currTL < staminaLimit)
        return takeIfDue();
    AlertShow::pop(mainText("OnlineGiftString2"),
        {.sureLabel = mainText("OnlineGiftString3"), .onSure = [this] { takeIfDue(); }, .owner = this});
}

void OnlineGiftDialog::takeIfDue() {
    if (RoleData::get().onlineTime > 0)
        return;
    CToS::CToS_GetOnlineReward();
    close();
}

} // namespace velbor
