/*
 * Slides the panel that holds this handle between an away position given by the owner and a fixed
 * open one, and swaps the arrow to match. The direction follows from where the panel stands at the
 * tap.
 */
#include "screens/main/panels/scale_up_or_right_ui.h"

#include "stage/tween.h"

namespace velbor {
namespace {

constexpr Millis slideTime = 1s;
constexpr auto slideEasing = QEasingCurve::OutExpo;

} // namespace

ScaleUpOrRightUI::ScaleUpOrRightUI(const Options& options)
    : Button({.at = options.at, .skin = "images/Transport/4016.png", .onTap = options.onTap}) {}

void ScaleUpOrRightUI::setDirectTop(double moveY) {
    Node& panel = *parentNode();
    // Only a panel exactly at its away position opens. With moveY -217, one caught at -100 in
    // mid-slide is sent back to -217.
    const bool opens = panel.y() == moveY;
    tween(panel,
        {.duration = slideTime, .y = opens ? openY : moveY, .easing = slideEasing, .onComplete = [&panel, opens] {
             if (opens)
                 panel.dispatch({.type = EFFECTED_OVER});
         }});
    // The arrow turns at once, not at the slide's end, so isOpen() already answers for where the
    // panel is going.
    showArrow(opens);
}

void ScaleUpOrRightUI::setDirectRight(double moveX) {
    Node& panel = *parentNode();
    isShouXSPrompt = panel.x() == moveX;
    tween(panel, {.duration = slideTime, .x = isShouXSPrompt ? openX : moveX, .easing = slideEasing});
    showArrow(isShouXSPrompt);
}

void ScaleUpOrRightUI::showArrow(bool open) {
    _inImg.setVisible(open);
    _outImg.setVisible(!open);
}

} // namespace velbor
