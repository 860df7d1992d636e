/*
 * Lays out the bottom row of icons from the slots that iconX gives for a role level. An unlock
 * takes two steps: makeRoom slides the icons that already show, and a later layOut reveals the new
 * one and fixes all positions.
 */
#include "screens/main/functions/function_bar.h"

#include "screens/main/main_texts.h"
#include "stage/tween.h"

namespace velbor {
namespace {

constexpr double iconY = 528;
constexpr double hoverLift = 3;

/// Each names an icon's picture and its caption.
constexpr std::array<const char*, functionIconCount> subjects{"heroes", "achievements", "formation", "bag", "workshop",
    "training", "strengthening", "armyGroup", "caravan", "mail", "mall"};

} // namespace

FunctionBar::FunctionBar() {
    for (int index = 0; index < functionIconCount; ++index) {
        const QString subject = subjects[index];
        auto& button = add<MenuButton>("_tubiao" + str(index),
            {.at = {0, iconY}, .label = mainText(subject), .skin = "images/zhujiemian/" + subject + ".png"});
        // Both heights are absolute, 525 and 528, so repeated hovering cannot make an icon drift.
        button.onRollOver([&button] { button.setY(iconY - hoverLift); }, [&button] { button.setY(iconY); });
        _tubiao[index] = &button;
    }
    // The markers are members and were added before the loop ran, so the buttons would otherwise
    // cover them.
    beibao.bringToFront();
    newMail.bringToFront();
}

QPointF FunctionBar::placeOf(GameFunction function) const {
    return {icon(function).x(), iconY};
}

void FunctionBar::layOut(int level) {
    for (int index = 0; MenuButton * button : _tubiao) {
        const auto x = iconX(GameFunction{index++}, level);
        // A slide begun by makeRoom may still be running and would go on moving the button after
        // setX.
        stopTweens(*button);
        button->setVisible(x.has_value());
        button->setX(x.value_or(0));
    }
    // The bag is open from level 0, so it has a slot at any level. At level 1 it stands at 969 and
    // its marker at 994.
    beibao.setPos(icon(GameFunction::bag).x() + 25, 500);
    beibao.show();
}

void FunctionBar::makeRoom(int level) {
    // The marker does not slide along with the bag, so it stays hidden until layOut puts it in its
    // new place.
    beibao.hide();
    // At level 3 the bag slides from 969 to 889 and the heroes from 889 to 809. Visibility is not
    // touched, so the new icon stays unseen at 969.
    for (int index = 0; MenuButton * button : _tubiao)
        tween(*button, {.duration = 1s, .x = iconX(GameFunction{index++}, level), .easing = QEasingCurve::OutSine});
}

void FunctionBar::setBagFull(bool isFull) {
    setBlinking(beibao, isFull);
}

void setBlinking(Clip& marker, bool blinks) {
    if (blinks)
        marker.gotoAndPlay(2);
    else
        marker.gotoAndStop(1);
}

} // namespace velbor
