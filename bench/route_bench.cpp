/*
 * Times a route search that must fail, on the grid with the most free cells, and allows it one
 * millisecond. The target is walled in before timing starts, and a search that still finds a route
 * fails the row.
 */
#include "bench/target.h"
#include "screens/map/walk/a_star_finder.h"
#include "screens/map/walk/map_config_data.h"

#include <ranges>

namespace velbor::bench {
namespace {

// The view is lazy and refers to the grid, which must outlive it; a cell blocked during a walk
// over it counts from then on.
auto freeCellsOf(const WalkGrid& grid) {
    return std::views::iota(0, WalkGrid::cellCount) | std::views::transform(WalkGrid::cellAt) |
           std::views::filter([&grid](Cell cell) { return !grid.isBlocked(cell); });
}

WalkGrid mostOpenGrid() {
    std::vector<WalkGrid> grids;
    // Maps are numbered from 3 without a gap, as the first number without a grid ends the loop.
    // Map 3 must have one, since the maximum of an empty list is undefined.
    for (int map = 3; const auto grid = AllMapConfig::gridOf(map); ++map)
        grids.push_back(*grid);
    return std::ranges::max(grids, {}, [](const WalkGrid& grid) { return std::ranges::distance(freeCellsOf(grid)); });
}

/// No search does more than one that closes every cell, as it must for a target that is walled in.
void searchInVain(benchmark::State& state) {
    WalkGrid grid = mostOpenGrid();
    const Cell end = freeCellsOf(grid).front();
    const Cell start = freeCellsOf(grid).back();
    // A distance of 2 takes in the diagonal neighbours, so no slanting step gets through either.
    for (const Cell cell : freeCellsOf(grid))
        if (cell != end && (cell - end).manhattanLength() <= 2)
            grid.block(cell);
    for (auto _ : state)
        if (!AStarFinder::startSearch(grid, end, start).empty())
            state.SkipWithError("The target is not walled in");
}

const Row worstRoute{{.what = "Worst route search on a shipped grid", .measured = searchInVain, .atMost = 1}};

} // namespace
} // namespace velbor::bench
