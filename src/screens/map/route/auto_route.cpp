/*
 * Runs a queue of legs one at a time: a leg is begun, its walk ends, its request goes out, and the
 * next leg waits until loadBGComplete reports the map it belongs to. A map that does not fit ends
 * the route.
 */
#include "screens/map/route/auto_route.h"

#include <utility>

namespace velbor {

// `spot` is taken by value because loadBGComplete passes in `destination` itself, which cancel()
// clears before the spot is used.
bool AutoRoute::gotoDesPos(int currentMap, MapPos spot) {
    cancel();
    roadList = PlayerFindRoad::getRoadTarget(currentMap, spot);
    if (roadList.empty())
        return false;
    destination = spot;
    beginNextLeg();
    return true;
}

void AutoRoute::visit(const RouteLeg& leg) {
    cancel();
    roadList = {leg};
    beginNextLeg();
}

void AutoRoute::cancel() {
    roadList.clear();
    tempToServerData.reset();
    if (std::exchange(destination, std::nullopt))
        walker.changeAutoFindRoadMC(false);
}

void AutoRoute::walkEnded() {
    if (const auto request = std::exchange(tempToServerData, std::nullopt))
        walker.request(*request);
    if (roadList.empty())
        cancel();
}

void AutoRoute::loadBGComplete(int currentMap) {
    if (destination && tempToServerData)
        // The server changed the map in mid-walk: the way begins anew from here.
        gotoDesPos(currentMap, *destination);
    else if (!roadList.empty() && roadList.front().request.map == currentMap)
        beginNextLeg();
    else
        cancel();
}

void AutoRoute::beginNextLeg() {
    const RouteLeg leg = roadList.front();
    roadList.pop_front();
    // Set before setOut, since walkEnded sends what stands here even when no walk was needed.
    tempToServerData = leg.request;
    if (destination)
        walker.changeAutoFindRoadMC(true);
    if (leg.skipsWalk || !walker.setOut(leg))
        walkEnded();
}

} // namespace velbor
