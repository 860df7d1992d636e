/*
 * Wraps one clip with the direction it faces, an optional HP bar and rising damage numbers.
 */
#include "shell/assets/my_movie_clip_class.h"

#include "stage/label.h"
#include "stage/stage.h"

namespace velbor {

MyMovieClipClass::MyMovieClipClass(const ClipClass& clipClass) : mc(add<Clip>("mc", clipClass)) {
    setTaps(Taps::none);
}

// Only the clip is mirrored, so the HP bar beside it is not turned.
void MyMovieClipClass::changeToward(double tx) {
    direction = facingToward(direction, x(), tx);
    mc.setMirrored(direction == PlayerDirection::LEFT);
}

void MyMovieClipClass::addHpView() {
    if (!hpBar)
        hpBar = &add<HpBar>("hp", {.at = {12 - mc.area().width() / 2, 5 - mc.area().height()}});
}

void MyMovieClipClass::setHp(int value) {
    HpWidth = value;
    if (hpBar)
        hpBar->setValue(value, maxHp);
}

// The label hangs in the overlay, not in this node. From y 100 it takes 50 frames to reach -50.
void MyMovieClipClass::MakeLabelShowHp(int hurt) {
    Label& label = Stage::get().overlay().add<Label>(
        "hurt", {.at = scenePos(), .text = "- " + str(hurt), .style = theme::warning.outlined()});
    Clock::get().eachFrame(label, [&label] {
        label.moveBy(0, -3);
        if (label.y() <= -50)
            label.remove();
    });
}

} // namespace velbor
