#pragma once

#include "core/value.h"

#include <QPointF>

namespace velbor {

class Node;

/// Something that happened at a node: input, a clip's frame action, or whatever a widget tells the screen around it.
struct Event {
    // The pointer. A listener for any of these makes its node take taps. All bubble but the two roll events.
    static constexpr auto tap = "tap";
    static constexpr auto press = "press";
    /// Goes to what was pressed, wherever the pointer is by then.
    static constexpr auto release = "release";
    /// The mouse came over the node, or a finger has rested on it for half a second.
    static constexpr auto rollOver = "rollOver";
    static constexpr auto rollOut = "rollOut";
    static constexpr auto move = "move";
    /// `param` is the number of notches, positive away from the player.
    static constexpr auto wheel = "wheel";
    /// The pressed pointer has begun to move. The node that stops this event gets `drag` and `dragEnd`, and no tap
    /// follows. `position` is where the press was.
    static constexpr auto dragStart = "dragStart";
    static constexpr auto drag = "drag";
    static constexpr auto dragEnd = "dragEnd";
    /// Something was let go over the node; `param` is its payload. See drag_and_drop.h.
    static constexpr auto drop = "drop";

    /// A link in a label was tapped; `param` is what follows "event:". It bubbles.
    static constexpr auto link = "link";

    QString type{};
    Value param{};
    bool bubbles = false;
    /// The pointer, in stage coordinates.
    QPointF position{};
    /// The node at which it happened.
    Node* target = nullptr;
    mutable bool stopped = false;

    /// Keeps it from bubbling further.
    void stop() const { stopped = true; }
};

} // namespace velbor
