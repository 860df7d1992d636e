#pragma once

#include "stage/node.h"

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

    Node& layer;
    Owner glide;
};

} // namespace velbor
