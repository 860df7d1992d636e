#pragma once

#include "screens/map/walk/walk_grid.h"

#include <vector>

/// Finds the small figure's way over a walk grid. Nothing of one search bears on the next.
namespace velbor::AStarFinder {

using Route = std::vector<Cell>;

/// The cells from `start` to `end`, both included; empty when `end` is blocked or cannot be reached. A smooth route
/// holds only the cells at which it turns. The start may be blocked, so that a misplaced figure can walk free.
Route startSearch(const WalkGrid& grid, Cell end, Cell start, bool smooth = true);

/// Whether the straight line between two cells, sampled once for each step of its longer axis, meets no blocked cell.
bool isCanMoveAway(const WalkGrid& grid, Cell from, Cell to);

} // namespace velbor::AStarFinder
