/*
 * Answers where things stand, from fixed tables for maps and home base NPCs and from MapData for
 * the spots of areas. A table row is found by subtracting the first map's id, so rows must stay in
 * the order of the ids and reach lastMapId.
 */
#include "screens/map/map_config.h"

#include "data/map/map_data.h"

namespace velbor {
namespace {

/// From map 2 on.
constexpr QPointF worldSpots[] = {{1019, 364}, {934, 164}, {840, 255}, {788, 135}, {876, 392}, {503, 323}, {666, 393},
    {528, 524}, {755, 486}, {312, 390}, {383, 255}, {719, 289}, {358, 513}};
constexpr QPointF unknownWorldSpot{90, 106};

/// From map 3 on.
constexpr QPointF exitSpots[] = {{1152, 483}, {331, 502}, {723, 538}, {224, 519}, {689, 542}, {186, 174}, {99, 381},
    {675, 571}, {474, 547}, {220, 162}, {266, 474}, {1030, 491}};

/// From the place that the sheet gives to the figure's feet.
constexpr QPointF areaSpotOffset{80, 110};

} // namespace

QPointF MapConfig::getWorldMapBtnPos(int cityID) {
    // Map 2 takes row 0 and map 14 the last, row 12; other ids get the fallback place.
    return cityID >= MapName::BASE_ID && cityID <= lastMapId ? worldSpots[cityID - MapName::BASE_ID] : unknownWorldSpot;
}

QPointF MapConfig::getAreaMapExitPos(int areaMapID) {
    constexpr int first = MapName::FIRST_AREA_ID;
    // Ids below the first area use its row, and ids above 14 give the origin.
    return areaMapID <= lastMapId ? exitSpots[std::max(areaMapID, first) - first] : QPointF{};
}

std::optional<QPointF> MapConfig::getCityNpcPos(int id) {
    const auto npc = std::ranges::find(NpcPosList, id, &CityNpc::id);
    return npc != NpcPosList.end() ? std::optional{npc->at} : std::nullopt;
}

std::optional<QPointF> MapConfig::getAreaTargetIDPos(MapPos spot) {
    for (const AreaSpot& row : MapData::get().spotsOf(spot.map))
        if (row.id == spot.spot)
            return QPointF(row.x, row.y) + areaSpotOffset;
    return std::nullopt;
}

bool MapConfig::isInWalkZone(QPointF point) {
    // QRectF::contains accepts points on the edge, so the right and lower edges are ruled out
    // separately: y 385 is inside, 590 is not.
    return walkZone.contains(point) && point.x() < walkZone.right() && point.y() < walkZone.bottom();
}

} // namespace velbor
