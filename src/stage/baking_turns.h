#pragma once

#include "core/lifetime.h"
#include "core/owner.h"

#include <QTransform>

#include <chrono>
#include <deque>

namespace velbor {

class Drawn;

/// What the frame being painted has spent on baking, and the nodes that wait for their turn. A frame may spend only
/// `inAFrame` on baking; between it and the next, those that wait are baked for `betweenFrames`, first come first
/// served, and at least one each time.
struct BakingTurns : PerRun<BakingTurns> {
    /// In milliseconds: enough for a few names, not for a figure.
    static constexpr double inAFrame = 0.5;
    /// In milliseconds: a frame at 60 a second leaves far more time than that.
    static constexpr double betweenFrames = 4;

    struct Turn {
        /// Null once the node is gone. Not tied to its callbacks: a node that drops those still waits for its turn.
        Drawn* node() const { return alive ? drawn : nullptr; }

        Drawn* drawn = nullptr;
        Lifeline alive;
        QTransform linear;
        double density = 1;
    };

    /// How long a bake of so many pixels may take, for a node that has not baked before.
    double estimate(double pixels) const { return pixels * costOfAPixel; }
    void add(double cost, double pixels) {
        spent += cost;
        if (pixels > 0)
            costOfAPixel += (cost / pixels - costOfAPixel) / 8;
    }

    /// In the frame being painted.
    double spent = 0;
    /// In milliseconds, of the bakes so far: drawing a figure or a line of text costs much the same for its size.
    double costOfAPixel = 5e-5;
    int everything = 0;
    std::deque<Turn> turns;
    /// Whether the nodes that wait have a turn of their own coming.
    bool served = false;
    Owner owner;
};

inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace velbor
