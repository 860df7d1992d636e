/*
 * Plays the numbers of an equipment change as one effect: the lines are filled while hidden, zoom
 * in after a delay, hold, then rise and fade. Tweens do the zoom and the fade, a frame timer the
 * hold and the rise.
 */
#include "screens/heroes/roster/move_num_fade.h"

#include "stage/tween.h"

namespace velbor {
namespace {

constexpr Millis zoomDelay = 400ms;
constexpr int risePerFrame = 5;

} // namespace

void oneLabelNumber::setCurrentValue(const QString& name, int value, bool isLoss) {
    // A loss given as 5 needs its sign added, while -5 brings its own; both read " -5".
    const char* sign = !isLoss ? " +" : value > 0 ? " -" : " ";
    _setName.setText(name + ":");
    _numValue.setText(sign + str(value));
    _numValue.setColour(isLoss ? 0xAA2E22 : 0xA0D26F);
}

// Its size is that of the usual two lines, so that those are what is centred.
MoveNumFade::MoveNumFade() : Node({.size = {180, 70}}) {
    setTaps(Taps::none);
    setTransformOriginPoint(width() / 2, height() / 2);
}

void MoveNumFade::addDataToList(const std::vector<AttributeChange>& changes) {
    for (int line = 0; line < _text.count() && line < std::ssize(changes); ++line) {
        const AttributeChange& change = changes[line];
        _text[line].setCurrentValue(change.name, change.value, change.isLoss);
        // A change of 0 keeps its row but is not queued, so `zoom` leaves it hidden and the other
        // lines stay in place.
        if (change.value != 0)
            tempConList.push_back(&_text[line]);
    }
    startEffect();
}

void MoveNumFade::startEffect(int rise, int holdFrames) {
    movePosY = rise;
    _stopIndex = holdFrames;
    Clock::get().after(*this, zoomDelay, [this] { zoom(); });
}

void MoveNumFade::zoom() {
    for (oneLabelNumber* line : std::exchange(tempConList, {}))
        line->show();
    setScale(0.3);
    tween(*this,
        {.duration = 350ms, .scale = 1, .easing = QEasingCurve::OutBack, .onComplete = [this] { frames.start(); }});
}

void MoveNumFade::onFrame() {
    // With a hold of 20 and a rise of 50, frames 1 to 19 do nothing, frame 20 starts the fade, and
    // frames 21 to 30 move up 5 each until the timer stops. The node is removed when the fade
    // ends.
    const int framesRisen = ++framesSinceZoom - _stopIndex;
    if (framesRisen == 0)
        tween(
            *this, {.duration = 700ms, .alpha = 0, .easing = QEasingCurve::InQuad, .onComplete = [this] { remove(); }});
    if (framesRisen > 0)
        moveBy(0, -risePerFrame);
    if (framesRisen * risePerFrame >= movePosY)
        frames.stop();
}

} // namespace velbor
