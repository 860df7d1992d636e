#pragma once

#include "core/owner.h"
#include "core/timer.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace velbor {

/// What a node that moves on frame by frame keeps while nobody can see it (`Node::isHidden`): its frame ticker stops,
/// the clock counts the frames it sleeps through, and it wakes for a frame that must happen in time, or as soon as it
/// shows. The node moves on by the frames slept through itself, when it is next looked at.
class Nap {
public:
    bool isOn() const { return since.has_value(); }

    /// Stops the ticker. `wake` runs on the frame so many frames from now, if any; `shown` as soon as what hid the node
    /// shows it again.
    void begin(Timer& ticker, std::optional<int> framesToWake, std::function<void()> wake, std::function<void()> shown);
    /// The frames slept through since it began or last caught up, at most `most`, now counted as caught up.
    std::int64_t catchUp(std::int64_t most);
    /// Ends it, with no wake-up left behind; the ticker goes on. The node moves on by what it slept through first.
    void end(Timer& ticker);

private:
    /// The clock's frame that the node has come to.
    std::optional<std::int64_t> since;
    Owner wakeUps;
};

} // namespace velbor
