#include "screens/main/gifts/first_paying.h"

#include "net/requests/role.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "widgets/prize_slot.h"

namespace velbor {

FirstPaying::FirstPaying(const QString& topUpAddress) : GiftWindow({{920, 556}, "sclb"}), PlatformURL(topUpAddress) {
    add<Clip>("_bgimg", {.at = {margin, top}, .of = builtinClip("PayBagMC")});
    showRewards(add<Row<PrizeSlot>>("wp", {.at = {392, 324}, .count = 4, .pitch = 80, .scale = 1.5}),
        {{17053, 2}, {14050, 20}, {14105, 5}, {34700, 1}});
}

void FirstPaying::goToPay() const {
    if (!PlatformURL.isEmpty())
        Device::get().browser->open(PlatformURL);
}

void FirstPaying::getWard() {
    CToS::CToS_GetFirstPayReward();
    close();
}

} // namespace velbor
