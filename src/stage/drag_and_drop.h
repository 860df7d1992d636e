#pragma once

#include "stage/node.h"

namespace velbor {

/// What the player has picked up.
struct Drag {
    /// Reaches the node under the pointer as the `param` of a bubbling `Event::drop`. A target that takes it stops
    /// that event.
    Value payload{};
    /// Follows the pointer, with the middle of its area under it.
    std::unique_ptr<Node> picture{};
    /// Told afterwards whether a target took it.
    std::function<void(bool taken)> onEnd{};
};

/// Lets mouse and finger drag something from a node. `pickUp` is asked when the pressed pointer starts to move, and
/// gives nothing to refuse.
void makeDraggable(Node& source, std::function<std::optional<Drag>()> pickUp);

} // namespace velbor
