/*
 * Builds a drawing that outlines each cell of a walk grid as a diamond and tints the blocked ones,
 * using the same cell centres as the walking code.
 */
#include "screens/map/walk/grid_overlay.h"

#include "screens/map/walk/map_config_data.h"

#include <QPainter>

namespace velbor {

Drawing::Options drawGrid2(const WalkGrid& grid) {
    constexpr QPointF across{MapConfigData::CellWidth / 2.0, 0};
    constexpr QPointF down{0, MapConfigData::CellHeight / 2.0};
    // Captures by value, so the painter keeps its own grid after the caller's is gone.
    const auto paint = [=](QPainter& painter) {
        painter.setPen(QPen{QColor{0x00, 0xFF, 0xFF}, 1});
        for (int index = 0; index < WalkGrid::cellCount; ++index) {
            const Cell cell = WalkGrid::cellAt(index);
            const QPointF centre = MapConfigData::getPixelPoint(cell);
            // Free cells get alpha 0 and show only their outline.
            painter.setBrush(QColor{0xFF, 0x00, 0xFF, grid.isBlocked(cell) ? 128 : 0});
            painter.drawPolygon(QPolygonF{{centre - across, centre - down, centre + across, centre + down}});
        }
    };
    const QPointF corner = MapConfigData::getPixelPoint(WalkGrid::cellAt(WalkGrid::cellCount - 1)) + across + down;
    return {.size = {corner.x(), corner.y()}, .paint = paint};
}

} // namespace velbor
