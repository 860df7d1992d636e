#pragma once

#include "stage/shapes.h"

namespace velbor {

/// Lays a shadow behind all that a body holds.
inline void addGroundShadow(Node& body, QPointF at) {
    body.add<Box>("shadow", {.at = at, .size = {50, 20}, .fillAlpha = 0.5, .ellipse = true}).sendToBack();
}

} // namespace velbor
