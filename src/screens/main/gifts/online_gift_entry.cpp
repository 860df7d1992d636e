/*
 * Counts RoleData's onlineTime down by one per tick and sends the remaining time to both the panel
 * and the dialog. When it has run out, the panel text changes and the panel may slide to announce
 * the gift. A tap on the button opens the dialog, or closes it if it is showing, as long as gifts
 * are left for the day.
 */
#include "screens/main/gifts/online_gift_entry.h"

#include "data/reply_state.h"
#include "data/role/role_data.h"
#include "screens/main/click_rule.h"
#include "screens/main/gifts/online_gift_dialog.h"
#include "screens/main/panels/activity_panel.h"
#include "shell/tell.h"

namespace velbor {

using ModuleDictionary::ONLINEGIFT;

namespace {

bool isGiftLeft() {
    return RoleData::get().getTimes < NetMainUI::onlineGiftsPerDay;
}

} // namespace

void OnlineGiftEntry::start() {
    panel._canvas.setVisible(isGiftLeft());
    panel._tubiao11.onTap(unlessChangingMap([this] { openOnlineGift(); }));
}

void OnlineGiftEntry::tick() {
    int& secondsLeft = RoleData::get().onlineTime;
    if (secondsLeft > 0) {
        --secondsLeft;
        saveTime = minutesSeconds(secondsLeft % 3600);
        tell(ONLINEGIFT, &OnlineGiftDialog::showTime, saveTime);
    } else {
        // With 1 second left, a tick counts to 0 and already shows the gift as due, but only the
        // next tick gets here.
        announceGift();
    }
    const bool isDue = secondsLeft <= 0;
    panel._timeshow.setText(isDue ? mainText("mainuimd5") : saveTime);
    panel._timeshow.setVisible(isGiftLeft());
    tell(ONLINEGIFT, &OnlineGiftDialog::getWardState, isDue ? 1 : 0);
}

void OnlineGiftEntry::announceGift() {
    // The exchange clears the flag even when _scaleBtn is open, so one finish slides the panel at
    // most once.
    if (std::exchange(NetMainUI::get().isTimeFinish, false) && !panel._scaleBtn.isOpen())
        panel.slide();
}

void OnlineGiftEntry::openOnlineGift() const {
    if (!isGiftLeft())
        return;
    tell(ONLINEGIFT, &OnlineGiftDialog::showMessage);
    tell(ONLINEGIFT, &OnlineGiftDialog::showTime, saveTime);
    if (isModuleShowing(ONLINEGIFT))
        tell(ONLINEGIFT, &OnlineGiftDialog::close);
    else
        loadModule(ONLINEGIFT);
}

} // namespace velbor
