/*
 * Turns presses on two controls into steps of one shared number. A tap steps once. A press starts
 * `holdDelay`, whose end starts `repeating`, which steps on every frame until a release or a slide
 * off the control stops both timers. Each step goes through `setNumber`, which stores the number
 * and then shows it.
 */
#include "widgets/simple_mouse_down_class.h"

namespace velbor {
namespace {

struct SteppedNumber : PerRun<SteppedNumber> {
    int value = 0;
};

} // namespace

int& SimpleMouseDownClass::getLastNumber() {
    return SteppedNumber::get().value;
}

void SimpleMouseDownClass::addMouseDownEvent(
    Node& displayUpCon, Node& displayDownCon, ShowNumber labelCon, int mixNum, int maxNum, Millis timerDelay) {
    showNumber = std::move(labelCon);
    lowest = mixNum;
    highest = maxNum;
    holdDelay.setInterval(timerDelay);
    setNumber(mixNum);
    wire(displayUpCon, Direction::up);
    wire(displayDownCon, Direction::down);
}

void SimpleMouseDownClass::wire(Node& control, Direction way) {
    control.on(Event::press, *this, [this, way](const Event&) {
        direction = way;
        holdDelay.restart();
    });
    control.on(Event::tap, *this, [this, way](const Event&) {
        direction = way;
        step();
    });
    control.on(Event::release, *this, [this](const Event&) { stopRepeating(); });
    // A finger that slides off sends no roll-out, so the stepper follows it as a drag.
    control.on(Event::dragStart, *this, [](const Event& event) { event.stop(); });
    // Sliding back onto the control does not resume the count; that takes a new press.
    control.on(Event::drag, *this, [this, &control](const Event& event) {
        if (control.nodeAt(event.position) == nullptr)
            stopRepeating();
    });
}

void SimpleMouseDownClass::stopRepeating() {
    holdDelay.stop();
    repeating.stop();
}

void SimpleMouseDownClass::step() {
    const int number = getLastNumber();
    // The clamp comes before the step: with `highest` at 100, going up from 100 gives 99 + 1 =
    // 100, and a typed 250 also lands on 100.
    setNumber(direction == Direction::up ? std::min(number, highest - 1) + 1 : std::max(number, lowest + 1) - 1);
}

void SimpleMouseDownClass::setNumber(int number) {
    getLastNumber() = number;
    if (showNumber)
        showNumber(number);
}

} // namespace velbor
