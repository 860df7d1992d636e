#include "screens/main/gifts/first_paying.h"

#include "net/requests/role.h"
#include "platform/device.h"
#include "stage/clip.h"
#include "widgets/prize_slot.h"

namespace velbor {

namespace {

// A canvas of 677 by 432, drawn 1.6 times as large with its corner at (120, -50): it covers nearly the whole stage.
constexpr QSizeF canvasSize{677, 432};
constexpr QPointF corner{120, -50};
constexpr double canvasScale = 1.6;
// The band that stands above the stage's top edge is left clear, so that the frame's title plate and close button
// are on the stage.
constexpr double bandAbove = -corner.y() / canvasScale;

// The poster, with the items and the buttons on and below it, is laid out at 872 wide and drawn smaller, in the middle
// of the frame's room.
constexpr double posterWidth = 872;
constexpr double contentScale = 0.66;
constexpr QPointF contentAt{(canvasSize.width() - posterWidth * contentScale) / 2, bandAbove + Window::top};

} // namespace

FirstPaying::FirstPaying(const QString& topUpAddress)
    : GiftWindow({.size = canvasSize, .title = "sclb", .at = corner, .scale = canvasScale, .frameTop = bandAbove}),
      PlatformURL(topUpAddress) {
    Node& content = add<Node>("content", {.at = contentAt, .scale = contentScale});
    content.add<Clip>("_bgimg", {.of = builtinClip("PayBagMC")});
    showRewards(content.add<Row<PrizeSlot>>("wp", {.at = {368, 264}, .count = 4, .pitch = 80, .scale = 1.5}),
        {{17053, 2}, {14050, 20}, {14105, 5}, {34700, 1}});
    for (auto [button, x] : {std::pair{&_payfor, 426.0}, {&_getWard, 616.0}}) {
        button->moveInto(content);
        button->setPos(x, 424);
    }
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
