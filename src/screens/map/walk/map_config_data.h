#pragma once

#include "core/lifetime.h"
#include "screens/map/walk/walk_grid.h"

#include <QPointF>

#include <vector>

namespace velbor {

/// The walk grids that ship with the game, each drawn together with its area's background.
namespace AllMapConfig {

/// The grid "map<id>"; nothing for a map that has none.
std::optional<WalkGrid> gridOf(int mapId);

} // namespace AllMapConfig

/// The walk grid of the area loaded last, and where its cells lie on the map.
struct MapConfigData : PerLogin<MapConfigData> {
    static constexpr int CellWidth = 32;
    static constexpr int CellHeight = 16;

    /// Nothing before the first area, and on a map without a grid.
    std::optional<WalkGrid> MapConfig;

    void parseMapConfig(int mapid) { MapConfig = AllMapConfig::gridOf(mapid); }

    /// The centres of the cells at which a walk between two pixels turns, from the start's cell to the target's;
    /// empty when there is no way. Within one cell, that cell's centre twice.
    std::vector<QPointF> findWalk(QPointF from, QPointF to) const;

    /// The centre of a cell. Odd columns sit half a cell lower than even ones.
    static QPointF getPixelPoint(Cell cell);
    /// The cell that holds a pixel, or the nearest one of the grid's edge.
    static Cell getCellPoint(QPointF pixel);
};

} // namespace velbor
