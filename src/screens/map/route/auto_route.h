#pragma once

#include "screens/map/route/player_find_road.h"

#include <optional>

namespace velbor {

/// What a route moves and tells.
class RouteWalker {
public:
    virtual ~RouteWalker() = default;
    /// Sets out on a leg; false when the figure stands at its end already.
    virtual bool setOut(const RouteLeg& leg) = 0;
    virtual void request(MapPos spot) = 0;
    /// Shows or hides the sign of a running route.
    virtual void changeAutoFindRoadMC(bool shown) = 0;
};

/// Leads the player to a spot: walks a leg, sends its request, and waits for the next map, until no leg is left. It
/// sends only what the player's own taps would. A tap on a spot is itself a route of one leg, which shows no sign.
class AutoRoute {
public:
    explicit AutoRoute(RouteWalker& walker) : walker(walker) {}

    /// False, with nothing begun, when there is no such spot.
    bool gotoDesPos(int currentMap, MapPos spot);
    void visit(const RouteLeg& leg);
    void cancel();

    void walkEnded();
    void loadBGComplete(int currentMap);

    bool isFindRoad() const { return destination.has_value(); }

private:
    void beginNextLeg();

    RouteWalker& walker;
    std::optional<MapPos> destination;
    /// The legs not yet begun.
    std::deque<RouteLeg> roadList;
    /// The request of the leg being walked; nothing while the route waits for a map.
    std::optional<MapPos> tempToServerData;
};

} // namespace velbor
