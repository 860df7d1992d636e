#pragma once

#include "core/value.h"

#include <QRect>

#include <vector>

// The ranges of an interactive fight, as its events and drags carry them: lists of [x, y].
namespace velbor::UnitRange {

/// An interactive fight's field is narrower and deeper than that of a fight played back.
inline constexpr QSize interactiveField{12, 6};

inline Value listOf(const std::vector<QPoint>& points) {
    Value list = Value::array();
    for (const QPoint point : points)
        list.append(Value::array({point.x(), point.y()}));
    return list;
}

/// The places that the offsets reach from a place, as far as they lie on the field. All count from 0.
inline Value around(QPoint place, const Value& offsets, QSize field = interactiveField) {
    std::vector<QPoint> reached;
    for (const Value& offset : offsets.items())
        if (const QPoint point = place + QPoint{offset[0].toInt(), offset[1].toInt()};
            QRect{{0, 0}, field}.contains(point))
            reached.push_back(point);
    return listOf(reached);
}

} // namespace velbor::UnitRange
