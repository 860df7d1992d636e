/*
 * Gives the gift dialogs their common frame, sounds and buttons. The window is built hidden, and
 * open and close then show and hide that same object, so its contents survive between openings.
 */
#include "screens/main/gifts/gift_window.h"

#include "shell/sound.h"

namespace velbor {

// A look without a place is centred, and the point (0, 0) is only a filler; one with a place, such
// as (120, -50), stands there uncentred.
GiftWindow::GiftWindow(const Look& look)
    : Window({.at = look.at.value_or(QPointF{}),
          .size = look.size,
          .title = look.title ? mainText(look.title) : QString{},
          .onClose = look.hasCloseButton ? Action{[this] { close(); }} : Action{},
          .centred = !look.at,
          .modal = true,
          .scale = look.scale,
          .visible = false,
          .frameTop = look.frameTop}) {
    if (!look.picture.isEmpty()) {
        add<Picture>("picture", {.at = look.pictureAt, .source = look.picture});
        // A picture put at the frame's edge reaches beneath the close button.
        closeButton().bringToFront();
    }
}

void GiftWindow::open() {
    playEffect(AllGameSound::OPEN);
    bringToFront();
    show();
}

void GiftWindow::close() {
    playEffect(AllGameSound::CLOSE);
    hide();
    // Runs last, so an override finds the window already hidden.
    closed();
}

Button& GiftWindow::addButton(const QString& name, QPointF at, Action action, bool isProminent, int labelSize) {
    return add<Button>(name, {.at = at,
                                 .size = {150, 46},
                                 .label = mainText(name),
                                 .skin = isProminent ? "bigBtnStyle" : "publicBut",
                                 .style = theme::button.sized(labelSize),
                                 .onTap = std::move(action)});
}

} // namespace velbor
