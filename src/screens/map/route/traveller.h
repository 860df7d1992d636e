#pragma once

#include "screens/map/figures/one_move_class.h"
#include "screens/map/route/auto_route.h"

namespace velbor {

/// The player on the maps: the big figure of the home base, the small one of every other map, and their walks.
class Traveller final : public RouteWalker, private Owner {
public:
    /// The figures and the click marker go into `units`; the sign of a running route stands over `owner`.
    Traveller(Node& units, Node& owner);

    /// Shows the figure of that map at its entrance; on the world map that is the spot of the map just left.
    void enter(int mapId, int pastMapID);

    /// Walks straight to a point of the home base.
    void startMoveTarget(QPointF point);
    /// Finds a way to a point of an area.
    void areaMapMove(QPointF point);
    /// Walks to a spot of the map shown and asks the server for it.
    void visit(const RouteLeg& leg);
    /// The same from any map; false when there is no such spot.
    bool gotoDesPos(int currentMap, MapPos destination);
    void loadBGComplete(int currentMap) { route.loadBGComplete(currentMap); }

    /// Ends any walk and route. Without `stand` a figure keeps its pose until its next order.
    void clearPlayerAutoRoad(bool stand = false);
    void changeAutoFindRoadMC(bool shown) override;

    OneMoveClass& velborPlayer;
    OneMoveClass& smallPlayer;
    /// A straight walk begins, to that point.
    Signal<QPointF> headedFor;

private:
    bool setOut(const RouteLeg& leg) override;
    void request(MapPos spot) override;

    bool walkStraight(OneMoveClass& figure, QPointF target);
    bool walkOnBase(QPointF target);
    bool approachAreaNpc(QPointF npc);
    /// False when there is no way, and the figure stays.
    bool GotoAreaEx(QPointF target);
    void showMarker(QPointF at);
    void halt(bool stand);
    void onMoveToTarget();

    Clip& mousePrompt;
    Clip& _findRoadMC;
    AutoRoute route{*this};
    /// The NPC to whom the small figure turns when it arrives.
    std::optional<QPointF> faceOnArrival;
};

} // namespace velbor
