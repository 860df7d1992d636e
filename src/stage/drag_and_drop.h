#pragma once

#include "stage/node.h"

namespace velbor {

/// What the player has picked up.
struct Drag {
    /// Reaches the node under the pointer as the `param` of a bubbling `Event::drop`. A target that takes it stops
    /// that event.
    Value payload{};
    /// Follows the pointer, with the middle of its area under it unless `pictureAt` is given.
    std::unique_ptr<Node> picture{};
    /// Where the picture's corner stands from the pointer.
    std::optional<QPointF> pictureAt{};
    /// Told afterwards whether a target took it.
    std::function<void(bool taken)> onEnd{};
};

/// Lets mouse and finger drag something from a node. `pickUp` is asked when the pressed pointer starts to move, and
/// gives nothing to refuse.
void makeDraggable(Node& source, std::function<std::optional<Drag>()> pickUp);

/// How a node answers the drags that come over it. Each function is given the drag's payload.
struct DropRule {
    /// Without one, every drag is accepted.
    std::function<bool(const Value&)> accepts{};
    std::function<void(const Value&)> onDrop{};
    /// For every drag, accepted or not.
    std::function<void(const Value&)> onEnter{};
    /// Also just before a drop.
    Action onExit{};
};

void makeDropTarget(Node& target, DropRule rule);

} // namespace velbor
