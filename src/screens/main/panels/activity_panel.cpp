/*
 * Lays the gift and activity buttons out on a grid in a panel that starts folded, with two of them
 * shown from the start.
 */
#include "screens/main/panels/activity_panel.h"

#include "screens/main/main_texts.h"

namespace velbor {

ActivityPanel::ActivityPanel() : Node({.at = {390, foldedY}, .size = {470, 258}}) {
    background.setTaps(Taps::solid);
    _tubiao11.moveInto(_canvas);
    _firstPay.show();
    _tubiao11.show();
    _scaleBtn.setRotation(-90);
}

MenuButton& ActivityPanel::addButton(const QString& name, const QString& skin, QPoint cell) {
    // Cell {3, 1} lands at (230, 120).
    const QPointF at{8.0 + 74 * cell.x(), 10.0 + 110 * cell.y()};
    return add<MenuButton>(name, {.at = at, .label = mainText(skin), .skin = skin, .visible = false});
}

} // namespace velbor
