#include "screens/map/figures/elbow_room.h"

#include "core/random.h"
#include "screens/map/map_config.h"

#include <algorithm>
#include <cmath>

namespace velbor {
namespace {

constexpr int draws = 24;
/// A figure with its labels is over twice as tall as it is wide, so a step back makes less room than a step aside.
constexpr double depthWeight = 0.45;

double roomAt(QPointF spot, std::span<const QPointF> taken) {
    // However far in front of these a figure stands, it or its labels cover them.
    const auto asideFrom = [spot](QPointF landmark) { return std::abs(spot.x() - landmark.x()); };
    double room = std::min(asideFrom(MapConfig::baseEntrance), asideFrom(MapConfig::baseExit));
    for (const MapConfig::CityNpc& npc : MapConfig::NpcPosList)
        room = std::min(room, asideFrom(npc.at));
    for (const QPointF other : taken)
        room = std::min(room, std::hypot(spot.x() - other.x(), (spot.y() - other.y()) * depthWeight));
    return room;
}

} // namespace

QPointF randomSpot(const QRect& zone) {
    return zone.topLeft() + QPoint{chance::below(zone.width()), chance::below(zone.height())};
}

QPointF roomySpot(const QRect& zone, std::span<const QPointF> taken) {
    std::array<QPointF, draws> spots;
    std::ranges::generate(spots, [&zone] { return randomSpot(zone); });
    return std::ranges::max(spots, {}, [taken](QPointF spot) { return roomAt(spot, taken); });
}

} // namespace velbor
