#pragma once

#include "core/clock.h"
#include "stage/node.h"

#include <optional>

namespace velbor {

/// The camera of the home base, which is two stages wide. It turns the page when a walk ends near an edge.
class mapViewPort {
public:
    explicit mapViewPort(Node& layer) : layer(layer) {}

    /// A figure has arrived at this x of the map.
    void follow(double figureX);
    /// Jumps back to the map's left edge.
    void reset();

private:
    void glideTo(double target);
    void setCentre(double centre);
    /// The map's x at the window's centre by now, whether or not the glide's frames have run.
    double centre() const;

    struct Course {
        double from, target;
        Millis begun;
    };

    Node& layer;
    Owner glide;
    std::optional<Course> course;
};

} // namespace velbor
