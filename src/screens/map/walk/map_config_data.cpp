/*
 * Loads an area's walk grid and converts between map pixels and its staggered diamond cells. A
 * walk turns both pixels into cells, searches between them and returns the centres of the cells
 * found.
 */
#include "screens/map/walk/map_config_data.h"

#include "core/trace.h"
#include "platform/files.h"
#include "screens/map/walk/a_star_finder.h"

#include <algorithm>

namespace velbor {
namespace {

constexpr int halfWidth = MapConfigData::CellWidth / 2;
constexpr int halfHeight = MapConfigData::CellHeight / 2;

/// The step from an even column's cell to the one that holds a point so far from its centre.
QPoint stepBeyondDiamond(QPoint offset) {
    // In these units the diamond's edge lies where |a| + |b| = 1. An offset of (12, 6) gives 0.75
    // + 0.75 = 1.5, so the point belongs to the odd column on the right.
    const double a = double(offset.x()) / halfWidth;
    const double b = double(offset.y()) / halfHeight;
    if (b - a > 1)
        return {-1, 0};
    if (a + b > 1)
        return {1, 0};
    if (a + b < -1)
        return {-1, -1};
    if (a - b > 1)
        return {1, -1};
    return {};
}

} // namespace

std::optional<WalkGrid> AllMapConfig::gridOf(int mapId) {
    const auto address = QString("assets/grids/map%1.txt").arg(mapId);
    const auto text = Files::get().read(address);
    if (!text)
        return {};
    const auto grid = WalkGrid::parse(*text);
    // A missing file is normal and stays silent; one that does not parse is reported.
    if (!grid)
        traceContentFault("Broken walk grid " + address);
    return grid;
}

std::vector<QPointF> MapConfigData::findWalk(QPointF from, QPointF to) const {
    std::vector<QPointF> points;
    if (MapConfig)
        for (const Cell cell : AStarFinder::startSearch(*MapConfig, getCellPoint(to), getCellPoint(from)))
            points.push_back(getPixelPoint(cell));
    return points;
}

QPointF MapConfigData::getPixelPoint(Cell cell) {
    return QPoint{(cell.x() + 1) * halfWidth, cell.y() * CellHeight + (cell.x() % 2 ? CellHeight : halfHeight)};
}

Cell MapConfigData::getCellPoint(QPointF pixel) {
    // Starts from the even column's 32 by 16 box: pixel (28, 14) falls in cell (0, 0), centred on
    // (16, 8), and the step then leads to (1, 0).
    const Cell even{2 * int(pixel.x() / CellWidth), int(pixel.y() / CellHeight)};
    const QPointF offset = pixel - getPixelPoint(even);
    const Cell cell = even + stepBeyondDiamond({int(offset.x()), int(offset.y())});
    return {std::clamp(cell.x(), 0, WalkGrid::columns - 1), std::clamp(cell.y(), 0, WalkGrid::rows - 1)};
}

} // namespace velbor
