#pragma once

#include "core/timer.h"
#include "stage/shapes.h"

namespace velbor {

/// The blinking red frame with which the newbie guide marks the control to press next. It takes no taps.
class DrawRect final : public Node {
public:
    DrawRect() { setTaps(Taps::none); }

    /// Draws the frame there and starts to blink, with the shown phase.
    void startMove(double posX, double posY, double rectW, double rectH);
    void startMove(const QRectF& rect) { startMove(rect.x(), rect.y(), rect.width(), rect.height()); }
    /// Stops blinking and hides the frame.
    void stopMove();
    void removeMySelf() { remove(); }

private:
    void blink();

    int counter = 0;
    Box& shape = add<Box>("shape", {.fillAlpha = 0, .border = 0xFF0000, .borderWidth = 2, .visible = false});
    Timer blinking{*this, Timer::eachFrame, [this] { blink(); }};
};

} // namespace velbor
