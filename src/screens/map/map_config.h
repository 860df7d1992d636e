#pragma once

#include "data/map/map_pos.h"

#include <QRectF>

#include <array>
#include <optional>

/// The fixed places of the map world, in map pixels.
namespace velbor::MapConfig {

inline constexpr int lastMapId = 14;

inline constexpr double baseWidth = 2500;
/// Where figures walk on the home base. Its right and lower edges lie outside it.
inline constexpr QRectF walkZone{0, 385, baseWidth, 205};
inline constexpr QPointF baseEntrance{100, 420};
inline constexpr QPointF baseExit{2390, 530};
inline constexpr QPointF baseExitWalkPoint{2390, 500};

/// An NPC of the home base.
struct CityNpc {
    int id;
    const char* figure;
    QPointF at;
    /// Where the name hangs, from the NPC, and its key in the bundle "MapLoader".
    QPointF nameAt;
    const char* nameKey;
};

inline constexpr std::array<CityNpc, 7> NpcPosList{{
    {11, "CityNpc2", {180, 403}, {0, -121}, "MapLoader_as44"},
    {10, "CityNpc3", {368, 382}, {0, -114}, "MapLoader_as45"},
    {6, "CityNpc5", {692, 382}, {-5, -128}, "MapLoader_as46"},
    {9, "CityNpc6", {1008, 382}, {-5, -126}, "MapLoader_as47"},
    {1, "CityNpc1", {1363, 370}, {0, -125}, "MapLoader_as48"},
    {5, "CityNpc4", {1779, 378}, {0, -114}, "MapLoader_as49"},
    {2, "CityNpc0", {2222, 383}, {-5, -132}, "MapLoader_as50"},
}};

/// The spot of a map on the world map.
QPointF getWorldMapBtnPos(int cityID);
/// Where the small figure enters and leaves an area.
QPointF getAreaMapExitPos(int areaMapID);
std::optional<QPointF> getCityNpcPos(int id);
/// Where the figure of an area's spot stands; nothing when the area has no such spot.
std::optional<QPointF> getAreaTargetIDPos(MapPos spot);

bool isInWalkZone(QPointF point);

} // namespace velbor::MapConfig
