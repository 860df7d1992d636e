/*
 * Turns taps and route legs into walks of one of two figures, and tells the route when a walk has
 * ended. A new order first drops the old walk and route through clearPlayerAutoRoad, then starts
 * its own. MOVEFINISH leads to onMoveToTarget, which halts the figures and lets the route send its
 * pending request. The home base and the world map are crossed in straight lines, areas along a
 * way from findWalk.
 */
#include "screens/map/route/traveller.h"

#include "contracts/main_screen.h"
#include "data/map/map_name.h"
#include "data/map/map_requests.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/map/map_config.h"
#include "screens/map/walk/map_config_data.h"
#include "shell/alert_show.h"
#include "shell/bundle.h"
#include "shell/tell.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr Bundle text{"MapLoader"};
/// The sign's middle: the map's middle, 345 to the left and 30 up.
constexpr QPointF routeSignAt{Stage::width / 2.0 - 345, Stage::height / 2.0 - 30};

OneMoveClass& addOwnFigure(Node& units, const QString& name, OneMoveClass::Build build) {
    auto& figure = units.add<OneMoveClass>(name, RoleData::get().id, RoleData::get().shape, build);
    figure.setTaps(Taps::none);
    figure.hide();
    return figure;
}

// The figure stops on the side it comes from. With the NPC at x 400, a walk from 600 ends at 450
// and one from 300 at 360, both 30 lower than the NPC.
QPointF besideCityNpc(QPointF npc, QPointF from) {
    return npc + QPointF(from.x() > npc.x() ? 50 : -40, 30);
}

QPointF besideAreaNpc(QPointF npc, QPointF from) {
    return npc + QPointF(from.x() > npc.x() ? 50 : -50, 0);
}

// Area walks are planned between cells, so two points in one cell count as the same place.
bool shareCell(QPointF one, QPointF other) {
    return MapConfigData::getCellPoint(one) == MapConfigData::getCellPoint(other);
}

/// A sign costs no frames while it is hidden.
void showSign(Clip& sign, bool shown) {
    sign.setVisible(shown);
    shown ? sign.play() : sign.gotoAndStop(1);
}

} // namespace

Traveller::Traveller(Node& units, Node& owner)
    : velborPlayer(addOwnFigure(units, "velborPlayer", OneMoveClass::Build::big)),
      smallPlayer(addOwnFigure(units, "smallPlayer", OneMoveClass::Build::small)),
      mousePrompt(units.add<Clip>("mousePrompt", {.of = builtinClip("MouseTarget"), .scale = 1.5})),
      _findRoadMC(owner.addPopUp<Clip>("_findRoadMC", builtinClip("AutoRoadPromptMC"))) {
    const RoleData& role = RoleData::get();
    velborPlayer.createPlayerName(role.name);
    velborPlayer.createPlayerJunxian(role.currentJunXian);
    velborPlayer.creatPlayerJuntuan(role.groupName);
    smallPlayer.speed = 8;
    for (OneMoveClass* figure : {&velborPlayer, &smallPlayer})
        figure->on(SimpleAutoMoveEvent::MOVEFINISH, *this, [this](const Event&) { onMoveToTarget(); });

    // The marker lies on the ground, beneath everyone.
    mousePrompt.setZValue(0);
    _findRoadMC.setPos(routeSignAt);
    showSign(mousePrompt, false);
    showSign(_findRoadMC, false);
}

void Traveller::enter(int mapId, int pastMapID) {
    // Only the figures stop here. The route stays as it is, because loadBGComplete still has to
    // decide whether its next leg belongs to this map.
    halt(true);
    velborPlayer.setVisible(mapId == MapName::BASE_ID);
    smallPlayer.setVisible(mapId != MapName::BASE_ID);
    if (mapId == MapName::BASE_ID) {
        velborPlayer.placeAt(MapConfig::baseEntrance);
        velborPlayer.faceLeft(false);
    } else if (mapId != MapName::WORLD_ID) {
        smallPlayer.placeAt(MapConfig::getAreaMapExitPos(mapId));
    } else {
        // The lower bound keeps the lookup on a map that has a button, even if the past id is
        // smaller than the home base's.
        smallPlayer.placeAt(MapConfig::getWorldMapBtnPos(std::max(pastMapID, MapName::BASE_ID)));
    }
}

void Traveller::startMoveTarget(QPointF point) {
    tell(ModuleDictionary::MAINUI, &IBasePlayerCards::hideOtherPlayerInfo);
    // The figure is not made to stand, so a new tap in mid-walk does not break its pose;
    // walkStraight makes it stand if it is there already.
    clearPlayerAutoRoad();
    walkOnBase(point);
}

void Traveller::areaMapMove(QPointF point) {
    clearPlayerAutoRoad();
    // A tap on the figure's own cell needs no walk, and must not be answered with the alert for an
    // unreachable point.
    if (shareCell(smallPlayer.pos(), point))
        smallPlayer.stand();
    else if (GotoAreaEx(point))
        showMarker(point);
    else
        AlertShow::info(text("MapLoader_as16"));
}

void Traveller::visit(const RouteLeg& leg) {
    clearPlayerAutoRoad();
    route.visit(leg);
}

bool Traveller::gotoDesPos(int currentMap, MapPos destination) {
    clearPlayerAutoRoad();
    if (!route.gotoDesPos(currentMap, destination))
        return false;
    // Set last, because clearPlayerAutoRoad above resets the flag. It holds only for players up to
    // the target level.
    XinShouYinDaoData::get().isHerfGoToTarget = RoleData::get().currentLevel <= XinShouYinDaoData::showTargetLevel;
    return true;
}

void Traveller::clearPlayerAutoRoad(bool stand) {
    route.cancel();
    halt(stand);
    XinShouYinDaoData::get().isHerfGoToTarget = false;
}

void Traveller::changeAutoFindRoadMC(bool shown) {
    showSign(_findRoadMC, shown);
}

// False tells the route to send the leg's request at once, since no MOVEFINISH would come to
// trigger it.
bool Traveller::setOut(const RouteLeg& leg) {
    if (leg.kind == RouteLeg::worldMap)
        return walkStraight(smallPlayer, leg.target);
    // An exit's target is walked to exactly. An NPC's is shifted to a point beside them, on the
    // side where the big figure stands now.
    if (leg.kind == RouteLeg::homeBase)
        return walkOnBase(leg.isExit() ? leg.target : besideCityNpc(leg.target, velborPlayer.pos()));
    if (!leg.isExit())
        return approachAreaNpc(leg.target);
    if (smallPlayer.pos() == leg.target)
        return false;
    GotoAreaEx(leg.target);
    return true;
}

void Traveller::request(MapPos spot) {
    // Also hides the marker, and stops the figure when a leg without a walk is requested in
    // mid-movement.
    halt(true);
    CToS::CToS_ClickWorld_Map(spot.map, spot.spot);
}

bool Traveller::walkStraight(OneMoveClass& figure, QPointF target) {
    if (figure.pos() == target) {
        figure.stand();
        return false;
    }
    figure.goToTarget(target);
    tell(ModuleDictionary::MAINUI, &IBasePlayerCards::hideOtherPlayerInfo);
    // Sent for straight walks alone; ways through an area go by GotoAreaEx and send nothing here.
    headedFor.dispatch(target);
    return true;
}

bool Traveller::walkOnBase(QPointF target) {
    if (!walkStraight(velborPlayer, target))
        return false;
    showMarker(target);
    return true;
}

bool Traveller::approachAreaNpc(QPointF npc) {
    const QPointF stop = besideAreaNpc(npc, smallPlayer.pos());
    if (shareCell(smallPlayer.pos(), stop))
        return false;
    // Remembered until the walk ends; halt forgets it, so an abandoned approach cannot turn the
    // figure after a later walk.
    faceOnArrival = npc;
    GotoAreaEx(stop);
    return true;
}

bool Traveller::GotoAreaEx(QPointF target) {
    const std::vector<QPointF> way = MapConfigData::get().findWalk(smallPlayer.pos(), target);
    // An empty way means the target cannot be reached, and any movement under way ends in a stand.
    way.empty() ? smallPlayer.stand() : smallPlayer.moveToByArray(way);
    return !way.empty();
}

void Traveller::showMarker(QPointF at) {
    mousePrompt.setPos(at);
    showSign(mousePrompt, true);
}

void Traveller::halt(bool stand) {
    for (OneMoveClass* figure : {&velborPlayer, &smallPlayer})
        stand ? figure->stopAutoMove() : figure->stop();
    showSign(mousePrompt, false);
    faceOnArrival.reset();
}

void Traveller::onMoveToTarget() {
    // The turn comes before halt, which clears `faceOnArrival`. An NPC at x 300 with the figure at
    // 350 makes it face left.
    if (faceOnArrival)
        smallPlayer.faceLeft(faceOnArrival->x() < smallPlayer.x());
    halt(true);
    route.walkEnded();
}

} // namespace velbor
