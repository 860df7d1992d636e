#pragma once

#include "core/timer.h"
#include "stage/node.h"

namespace velbor {

/// The press-and-hold stepper: it makes a pair of controls count up and down, once a tap and on every frame while
/// one is held. It shows nothing itself: `add<SimpleMouseDownClass>("stepper").addMouseDownEvent(up, down, show)`.
class SimpleMouseDownClass final : public Node {
public:
    using ShowNumber = std::function<void(int number)>;

    /// The number that all steppers step from. Whoever lets the player type a count writes it here.
    static int& getLastNumber();

    /// Wires the controls and starts from `mixNum`, the lower bound. `labelCon` shows each new number.
    void addMouseDownEvent(Node& displayUpCon, Node& displayDownCon, ShowNumber labelCon = {}, int mixNum = 1,
        int maxNum = 100, Millis timerDelay = 500ms);

private:
    enum class Direction { up, down };

    void wire(Node& control, Direction way);
    void stopRepeating();
    void step();
    void setNumber(int number);

    ShowNumber showNumber;
    int lowest = 1;
    int highest = 100;
    Direction direction = Direction::up;
    Timer repeating{*this, Timer::eachFrame, [this] { step(); }};
    Timer holdDelay{*this, 500ms, [this] { repeating.start(); }, Timer::once};
};

} // namespace velbor
