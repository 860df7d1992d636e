/*
 * Plans a way as a queue of legs, each a place to walk to and the request to send there. A spot
 * without a known position yields an empty queue, which callers take as failure.
 */
#include "screens/map/route/player_find_road.h"

#include "data/map/map_name.h"
#include "screens/map/map_config.h"

namespace velbor {
namespace {

using namespace MapName;

std::optional<RouteLeg> toSpot(MapPos spot) {
    const bool isOnBase = spot.map == BASE_ID;
    const auto target = isOnBase ? MapConfig::getCityNpcPos(spot.spot) : MapConfig::getAreaTargetIDPos(spot);
    if (!target)
        return std::nullopt;
    if (spot.spot == WORLD_ENTRANCE)
        return PlayerFindRoad::toExit(spot.map);
    return RouteLeg{isOnBase ? RouteLeg::homeBase : RouteLeg::areaMap, *target, spot};
}

} // namespace

bool RouteLeg::isExit() const {
    return request.spot == WORLD_ENTRANCE;
}

RouteLeg PlayerFindRoad::toWorldSpot(int mapId) {
    // The world map numbers its spots from 1 for map 2, so map 6 is asked for as spot 5.
    return {RouteLeg::worldMap, MapConfig::getWorldMapBtnPos(mapId), {WORLD_ID, mapId - 1}};
}

RouteLeg PlayerFindRoad::toExit(int mapId) {
    if (mapId == BASE_ID)
        return {RouteLeg::homeBase, MapConfig::baseExitWalkPoint, {mapId, WORLD_ENTRANCE}};
    return {RouteLeg::areaMap, MapConfig::getAreaMapExitPos(mapId), {mapId, WORLD_ENTRANCE}};
}

std::deque<RouteLeg> PlayerFindRoad::getRoadTarget(int currentMap, MapPos destination) {
    const auto last = toSpot(destination);
    if (!last)
        return {};
    // Built from the end backwards. From area 4 to a spot in area 6 the legs become: exit of 4,
    // world map spot 5, the spot itself.
    std::deque legs{*last};
    if (currentMap == destination.map)
        return legs;
    legs.push_front(toWorldSpot(destination.map));
    if (currentMap != WORLD_ID) {
        legs.push_front(toExit(currentMap));
        legs.front().skipsWalk = currentMap == BASE_ID;
    }
    return legs;
}

} // namespace velbor
