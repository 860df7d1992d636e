/*
 * Follows one pointer from press to release, sending the nodes beneath it press, drag, release and
 * tap events, and roll-overs along the whole chain of parents. A press starts the hold timer; a
 * hold may then become a roll-over, and straying too far may become a drag, and whichever takes
 * effect rules out the tap. Nodes are kept as weak references and tested again after each
 * dispatch, since a handler may end them.
 */
#include "stage/pointer_input.h"

#include "stage/stage.h"

#include <algorithm>

namespace velbor {
namespace {

constexpr QPointF offStage{-10000, -10000};

// Also records the point on the stage, where `hover` reads it back. Beyond the bounds there is no
// node.
Node* pointAt(QPointF point) {
    Stage::get().pointer = point;
    return Stage::bounds.contains(point) ? Stage::get().root().nodeAt(point) : nullptr;
}

Event pointerEvent(const char* type, QPointF point) {
    return {.type = type, .bubbles = true, .position = point};
}

} // namespace

void PointerInput::press(QPointF point) {
    // The system may swallow a release, as when a call comes in. That press ends where nothing is tapped or dropped on.
    if (isDown)
        release(offStage);
    isDown = mayTap = true;
    hasStrayed = false;
    pressPoint = point;
    pressedNode = pointAt(point);
    holdTimer.restart();
    Stage::get().pressed.dispatch({.type = Event::press, .position = point, .target = pressedNode.get()});
    if (pressedNode && pressedNode->isEnabled())
        pressedNode->dispatch(pointerEvent(Event::press, point));
}

void PointerInput::hold() {
    for (const Node* node = pressedNode.get(); node; node = node->parentNode())
        if (node->listensFor(Event::rollOver)) {
            mayTap = false;
            hoversByHolding = true;
            // A mouse that rested there first had rolled over already, and its press put the tip away: the hold is
            // a roll-over anew, as a finger's is.
            if (node->isHovered)
                hover(nullptr);
            return hover(pressedNode.get());
        }
}

void PointerInput::move(QPointF point) {
    const Weak<Node> target = pointAt(point);
    // The straight distance must exceed 10: straying by (6, 8) is exactly 10 and starts nothing,
    // by (8, 8) about 11.3 and does.
    if (isDown && !hasStrayed && QLineF{pressPoint, point}.length() > dragThreshold)
        beginDrag();
    if (draggedNode) {
        draggedNode->dispatch({.type = Event::drag, .position = point});
        return;
    }
    if (!isDown || hoversByHolding)
        hover(target.get());
    if (target)
        target->dispatch(pointerEvent(Event::move, point));
}

// Runs at most once a press. If no node takes the drag, `mayTap` is left as it was, so a release
// over the pressed node can still tap.
void PointerInput::beginDrag() {
    hasStrayed = true;
    holdTimer.stop();
    if (pressedNode && pressedNode->isEnabled())
        draggedNode = pressedNode->dispatch(pointerEvent(Event::dragStart, pressPoint));
    if (draggedNode) {
        mayTap = false;
        hover(nullptr);
    }
}

void PointerInput::release(QPointF point) {
    if (!std::exchange(isDown, false))
        return;
    holdTimer.stop();
    // Settled before the dispatches below, whose handlers may change what lies beneath the point.
    const bool isTap = mayTap && pressedNode && pressedNode->holds(pointAt(point));
    if (const auto dragged = std::exchange(draggedNode, {}))
        dragged->dispatch({.type = Event::dragEnd, .position = point});
    if (pressedNode)
        pressedNode->dispatch(pointerEvent(Event::release, point));
    if (isTap && pressedNode && pressedNode->isEnabled())
        pressedNode->dispatch(pointerEvent(Event::tap, point));
    if (std::exchange(hoversByHolding, false))
        hover(nullptr);
    else if (!hovered.empty())
        hover(pointAt(point));
}

void PointerInput::wheel(QPointF point, double notches) {
    if (Node* target = pointAt(point))
        target->dispatch({.type = Event::wheel, .param = notches, .bubbles = true, .position = point});
}

void PointerInput::leave() {
    hover(nullptr);
}

// The chain runs from the root down to the target. Going from A > B to A > C, only B is told
// false; then A, again, and C are told true.
void PointerInput::hover(Node* target) {
    std::vector<Weak<Node>> chain;
    for (Node* node = target; node; node = node->parentNode())
        chain.emplace(chain.begin(), node);
    const QPointF point = Stage::get().pointer;
    for (const auto& node : std::exchange(hovered, chain))
        if (node && std::ranges::find(chain, node.get(), &Weak<Node>::get) == chain.end())
            node->setHovered(false, point);
    for (const auto& node : chain)
        if (node && node->isVisible())
            node->setHovered(true, point);
}

} // namespace velbor
