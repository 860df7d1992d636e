#include "screens/army/formation/buy_pos_dialog.h"

#include "net/requests/fight.h"

namespace velbor {
namespace {

/// Cell 11, with which the front column begins.
constexpr unsigned firstFrontBit = 32;

} // namespace

// In the middle of the stage.
BuyPosDialog::BuyPosDialog()
    : Window({.size = size, .title = armyText("buyTitle"), .centred = true, .modal = true, .visible = false}) {}

void BuyPosDialog::setParam(unsigned p) {
    cellBit = p;
    _text.setMarkup(Markup::trusted(armyText(p >= firstFrontBit ? "buyposdialog4" : "buyposdialog5")));
}

void BuyPosDialog::buy() {
    CToS::CToS_BuyHeroGrid(cellBit);
    hide();
}

void BuyPosDialog::toggleAsking() {
    needShow = !needShow;
    _hook.setVisible(!needShow);
}

} // namespace velbor
