#include "screens/main/gifts/first_paying.h"

#include "net/requests/role.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "stage/stage.h"
#include "widgets/prize_slot.h"

namespace velbor {

namespace {

// It covers nearly the whole stage from x 120, and stands at its top edge so that its title stays on the stage.
constexpr QSizeF layoutSize{920, 556};
constexpr QPointF corner{120, 0};
constexpr double layoutScale = Stage::height / layoutSize.height();

} // namespace

FirstPaying::FirstPaying(const QString& topUpAddress)
    : GiftWindow({.size = layoutSize, .title = "sclb", .at = corner, .scale = layoutScale}), PlatformURL(topUpAddress) {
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
