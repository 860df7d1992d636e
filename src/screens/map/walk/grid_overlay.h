#pragma once

#include "screens/map/walk/walk_grid.h"
#include "stage/shapes.h"

namespace velbor {

/// For debugging: `add<Drawing>("grid", drawGrid2(grid))` lays the cells over a map, the blocked ones tinted.
Drawing::Options drawGrid2(const WalkGrid& grid);

} // namespace velbor
