#pragma once

#include "screens/fight/field/field_geometry.h"

namespace velbor {

/// Where a figure or an item of an interactive fight stands on a place, counted from 1. A small gap parts the sides.
constexpr QPointF standingPlace(QPoint place) {
    constexpr int lastOwnColumn = 6;
    return FieldGeometry::cornerOf(place) + QPointF{place.x() > lastOwnColumn ? 5.0 : 0.0, 0};
}

} // namespace velbor
