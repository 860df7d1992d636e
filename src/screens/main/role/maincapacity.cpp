/*
 * A window that shows the price of the next stamina purchase and sends the request when the player
 * agrees.
 */
#include "screens/main/role/maincapacity.h"

#include "net/requests/role.h"
#include "shell/alert_show.h"

namespace velbor {
namespace {

constexpr int purchaseLimit = 6;
constexpr int priceStep = 20;

} // namespace

Maincapacity::Maincapacity()
    : Window(
          {.size = {522, 216}, .title = mainText("maincapacity1"), .centred = true, .modal = true, .visible = false}) {}

void Maincapacity::getAddTLTimes(int times) {
    if (times >= purchaseLimit)
        return AlertShow::info(mainText("mainuimd8"));
    // A negative count is treated as none. The price is the count times 20, so 3 purchases show
    // 60, and 5, the last count that opens the window, shows 100.
    showData(std::max(times, 0));
    bringToFront();
    show();
}

void Maincapacity::showData(int times) {
    _text.setMarkup(
        mainText("maincapacity4") + Markup{str(times * priceStep)}.coloured(0xFFFF00) + mainText("maincapacity5"));
}

void Maincapacity::sureBuy() {
    CToS::CToS_AddTL();
    hide();
}

} // namespace velbor
