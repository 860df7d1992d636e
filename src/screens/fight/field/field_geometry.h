#pragma once

#include <QRect>

// The fight field's grid. A place is a column and a row as the server counts them, from 1.
namespace velbor::FieldGeometry {

inline constexpr int CELL_X_COUNT = 14;
inline constexpr int CELL_Y_COUNT = 5;
inline constexpr int cellSide = 60;
inline constexpr QSizeF fieldSize{CELL_X_COUNT * cellSide, CELL_Y_COUNT* cellSide};
/// Units and mines are drawn so much larger than their cell.
inline constexpr double bodyScale = 1.5;
/// How far a unit's name stands over the top of its cell, in the unit's own pixels.
inline constexpr double nameAbove = 50;

constexpr bool isOnField(QPoint place) {
    return place.x() >= 1 && place.x() <= CELL_X_COUNT && place.y() >= 1 && place.y() <= CELL_Y_COUNT;
}

constexpr bool isDefendingSide(QPoint place) {
    return place.x() > CELL_X_COUNT / 2;
}

/// The top left corner of a place's cell.
constexpr QPointF cornerOf(QPoint place) {
    return {(place.x() - 1.0) * cellSide, (place.y() - 1.0) * cellSide};
}

} // namespace velbor::FieldGeometry
