/*
 * Sends the typed code together with PlatformData's sid and closes at once, so the server's
 * verdict comes later as an alert.
 */
#include "screens/main/gifts/sequence_dialog.h"

#include "net/requests/role.h"
#include "shell/alert_show.h"
#include "shell/platform_data.h"

namespace velbor {

SequenceDialog::SequenceDialog() : GiftWindow({{606, 274}, "giftCode", "images/gifts/code"}) {
    onMessage(*this, CProtocol::MSG_USE_GAME_SN, handleResult);
}

void SequenceDialog::lingqu() {
    if (numberInput.text().isEmpty())
        return AlertShow::info(mainText("sequencedialog6"));
    CToS::CToS_GetGameSNReward(numberInput.text(), PlatformData::get().sid);
    close();
}

void SequenceDialog::handleResult(const Value& verdict) {
    // Codes 1 to 4 pick the texts sequencedialog2 to sequencedialog5, since sequencedialog1 labels
    // the button; other codes show nothing.
    if (const int code = verdict.toInt(); code >= 1 && code <= 4)
        AlertShow::info(mainText("sequencedialog" + str(code + 1)));
}

} // namespace velbor
