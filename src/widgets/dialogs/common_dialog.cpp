/*
 * Builds the window that the shared dialogs extend, places it at each opening, and lays out its
 * well and foot buttons. Measures are in the layout's units, which the window's scale enlarges,
 * while art is drawn at the inverse of that scale: at a scale of 2, a button 160 wide is added at
 * 0.5 and comes out 160 wide again.
 */
#include "widgets/dialogs/common_dialog.h"

#include "shell/sound.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr double buttonGap = 28;

} // namespace

// The close button goes through the virtual `cancel`, so a subclass that overrides it changes this
// button and the cancel button alike.
CommonDialog::CommonDialog(const Frame& frame)
    : Window({.size = frame.size,
          .title = frame.title ? text(frame.title) : QString{},
          .onClose = frame.hasCloseButton ? Action{[this] { cancel(); }} : Action{},
          .modal = true,
          .scale = frame.drawnAt,
          .visible = false,
          .frameAtStageSize = frame.drawnAt != 1}),
      stagePlace(frame.at) {}

void CommonDialog::open() {
    // The corner is in stage units, hence the scale: a dialog of 520 by 330 at scale 1 starts 260
    // left of the centre and 165 above it.
    const QPointF corner = stagePlace.value_or(Stage::bounds.center() - QPointF{width(), height()} * scale() / 2);
    setPos(parentNode()->mapFromScene(corner));
    // Marked as shown before the hook runs, so that the hook runs once even if it opens the dialog
    // itself.
    if (!std::exchange(wasShown, true))
        firstShowing();
    show();
    bringToFront();
}

Picture& CommonDialog::addWell(double y, double wellHeight) {
    const double art = artScale();
    // The size is divided by the scale that the picture is then drawn at, so the well still takes
    // up `wellHeight` in the layout.
    return add<Picture>("well", {.at = {margin * art, y},
                                    .size = QSizeF{width() - 2 * margin * art, wellHeight} / art,
                                    .source = "panel",
                                    .scale = art});
}

// Nothing here closes the dialog on a tap: the action has to do that, for instance through
// `closeConfirmed`.
Button& CommonDialog::addConfirm(const QString& name, Foot place, const QString& label, Action action) {
    return add<ButtonBigSizePublic>(name,
        {.at = footPlace(place), .size = buttonSize, .label = label, .onTap = std::move(action), .scale = artScale()});
}

Button& CommonDialog::addCancel(const QString& name, const QString& label) {
    return add<PublicButton>(name, {.at = footPlace(Foot::right),
                                       .size = buttonSize,
                                       .label = label,
                                       .onTap = [this] { cancel(); },
                                       .scale = artScale()});
}

void CommonDialog::closeConfirmed() {
    playEffect(AllGameSound::SURE);
    close();
}

void CommonDialog::cancel() {
    playEffect(AllGameSound::CLOSE);
    close();
}

QPointF CommonDialog::footPlace(Foot place) const {
    const int side = place == Foot::left ? -1 : place == Foot::right ? 1 : 0;
    const double art = artScale();
    // In a width of 520 at art scale 1, the left button's middle is 260 - 94 = 166, so it spans 86
    // to 246; the right one starts at 274, which leaves the gap of 28.
    const double middle = width() / 2 + side * (buttonSize.width() + buttonGap) * art / 2;
    return {middle - buttonSize.width() * art / 2, height() - (margin + buttonSize.height()) * art};
}

} // namespace velbor
