#pragma once

#include "bench/target.h"
#include "tests/support/game.h"

namespace velbor::bench {

/// A game in which something is going on, and what keeps it going from frame to frame.
struct Scene {
    std::function<void(Game&)> setUp;
    std::function<void(Game&)> beforeFrame{};
};

/// Adds the rows for a scene's frames: their cost against a bare painter that draws the same pictures, at most
/// `againstBare` times its, and the time within which 99 % of them are done, on the stage's own size and on a phone's
/// screen.
struct FrameRows {
    FrameRows(const std::string& what, const Scene& scene, double againstBare = 3);
};

} // namespace velbor::bench
