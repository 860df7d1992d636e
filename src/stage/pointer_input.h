#pragma once

#include "core/timer.h"
#include "stage/node.h"

namespace velbor {

/// Turns the presses and moves of a mouse or finger into taps, roll-overs and drags on the nodes beneath it.
class PointerInput : public Owner {
public:
    static constexpr Millis holdTime = 500ms;
    /// How far a pressed pointer may stray and still tap.
    static constexpr double dragThreshold = 10;

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void wheel(QPointF point, double notches);
    /// The mouse has left the window.
    void leave();

private:
    void hover(Node* target);
    void hold();
    void beginDrag();

    bool isDown = false;
    bool mayTap = false;
    bool hasStrayed = false;
    bool hoversByHolding = false;
    QPointF pressPoint;
    Weak<Node> pressedNode;
    Weak<Node> draggedNode;
    std::vector<Weak<Node>> hovered;
    Timer holdTimer{*this, holdTime, [this] { hold(); }, Timer::once};
};

} // namespace velbor
