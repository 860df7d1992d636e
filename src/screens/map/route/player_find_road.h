#pragma once

#include "data/map/map_pos.h"

#include <QPointF>

#include <deque>

namespace velbor {

/// A walk on one map, and the request that ends it.
struct RouteLeg {
    enum Kind { worldMap = 1, homeBase, areaMap };

    Kind kind = worldMap;
    /// The spot itself, or the NPC beside whom the walk ends.
    QPointF target{};
    MapPos request{};
    /// The request goes out from wherever the figure stands.
    bool skipsWalk = false;

    bool isExit() const;
};

namespace PlayerFindRoad {

/// Across the world map to the spot of a map.
RouteLeg toWorldSpot(int mapId);
/// To the way out of the home base or of an area.
RouteLeg toExit(int mapId);

/// The one to three legs from a map to a spot anywhere; none when there is no such spot.
std::deque<RouteLeg> getRoadTarget(int currentMap, MapPos destination);

} // namespace PlayerFindRoad
} // namespace velbor
