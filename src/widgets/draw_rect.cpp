/*
 * Blinks a frame by counting timer ticks.
 */
#include "widgets/draw_rect.h"

namespace velbor {
namespace {

constexpr int shownFrames = 10;
constexpr int period = 21;

} // namespace

void DrawRect::startMove(double posX, double posY, double rectW, double rectH) {
    stopMove();
    shape.setSize({rectW, rectH});
    shape.setPos(posX, posY);
    blinking.start();
}

void DrawRect::stopMove() {
    blinking.stop();
    counter = 0;
    shape.hide();
}

void DrawRect::blink() {
    // Counts 1 to 10 show the frame and 11 to 21 hide it; at 21 the counter wraps to 0.
    shape.setVisible(++counter <= shownFrames);
    counter %= period;
}

} // namespace velbor
