/*
 * Runs the map world: it switches between maps, turns taps into walks and keeps the NPC dialog in
 * step. ChangeMapPosition is the one place where mapID is set, and it brings MapData, the figures
 * and the player into line with it. While MapData's isChangeMap is set, taps on the ground and on
 * the world map are ignored. That lock ends when a background has loaded, or through releaseInput
 * when a journey fails.
 */
#include "screens/map/open_new_map_ui_com.h"

#include "contracts/main_screen.h"
#include "data/map/map_data.h"
#include "data/map/map_requests.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/connection.h"
#include "net/messages.h"
#include "net/requests/map.h"
#include "screens/map/figures/name_tags.h"
#include "screens/map/figures/task_markers.h"
#include "screens/map/map_config.h"
#include "shell/bundle.h"
#include "shell/tell.h"
#include "stage/covering.h"
#include "stage/stage.h"

namespace velbor {
namespace {

using namespace MapName;

QString displayNameOf(int mapId) {
    constexpr int keyOfBase = 23;
    // The bundle's keys follow the map ids: the home base, map 2, has number 23, so map 5 has 26.
    return mapId == WORLD_ID ? QString{} : Bundle{"MapLoader"}("MapLoader_as" + str(keyOfBase + mapId - BASE_ID));
}

} // namespace

OpenNewMapUICom::OpenNewMapUICom(Node& scrolled, Node& units)
    : world(units.add<WorldMap>("worldMap")), velborNpc(units), crowd(units), player(units, *this), viewPort(scrolled) {
    world.hide();
    world.tapped.add(*this, [this](int mapId) { ClickGoToMapArea(mapId); });
    velborNpc.tapped.add(*this, [this](MapPos spot) { tapSpot(spot); });
    // The NPC manager gets a pointer to the player's small figure, so player must live as long as
    // it is used there.
    velborNpc.smallPlayer = &player.smallPlayer;
    player.headedFor.add(*this, [this](QPointF target) { MousetouchNpc(target); });
    player.velborPlayer.on(
        SimpleAutoMoveEvent::MOVEFINISH, *this, [this](const Event&) { viewPort.follow(player.velborPlayer.x()); });
    // The answer to an aim says nothing that the map does not know: a change of map comes as a message of its own.
    onMessage(*this, CProtocol::MSG_NET_AIM, [](const Value&) {});
    watchMapChanges();
}

void OpenNewMapUICom::watchMapChanges() {
    CSocket& socket = GNetIns::get().gm_socket;
    // Asking for an aim during a map change starts the wait, and ChangeMapPosition ends it. If it
    // still runs when a socket cycle ends, no change has come, and the input is released so that
    // the player is not stuck.
    socket.requested.add(*this, [this](int id, const Value&) {
        if (id == CProtocol::MSG_NET_AIM && MapData::get().isChangeMap)
            patience.restart();
    });
    socket.cycleEnded.add(*this, [this] {
        if (patience.isRunning())
            releaseInput();
    });
}

void OpenNewMapUICom::ChangeMapPosition(int id) {
    patience.stop();
    mapID = id;
    // This has to be set before the markers at the end, because initMapTaskStatus clears those of
    // currentMapID and resetTaskAni compares that with the map shown.
    MapData::get().currentMapID = id;
    MapData::get().curMapName = displayNameOf(id);
    tell(ModuleDictionary::MAINUI,
        id == BASE_ID ? &IBasePlayerCards::showOnlineBase : &IBasePlayerCards::hidePlayerInfo);
    intoMap.announce(id);
    playerHeadPos.hide();
    dialog.closeMapDialog();

    viewPort.reset();
    world.setVisible(id == WORLD_ID);
    crowd.deleteTempPlays();
    velborNpc.showMap(id);
    // The player enters with the map left behind, so pastMapID is updated afterwards. The world
    // map is not recorded: going from area 5 over the world map to area 6, the player enters 6
    // with 5 as the past map.
    player.enter(id, pastMapID);
    id == BASE_ID ? labelWatch.start() : labelWatch.stop();
    if (id != WORLD_ID)
        pastMapID = id;
    // Asked for after the crowd has been cleared, so that the answer fills an empty base.
    if (id == BASE_ID)
        CToS::CToS_RequestBasePlayer(BASE_ID);

    closeAllDialog();
    // The markers come last, since showMap has made new figures for them.
    initMapTaskStatus(velborNpc);
}

void OpenNewMapUICom::tidyLabels() {
    // Under a screen or a box nobody sees the labels: they are tidied again as soon as they show.
    if (player.velborPlayer.isHidden()) {
        labelWatch.stop();
        Covering::get().revealed.addOnce(*this, [this] {
            // The map may have changed while the labels were covered, and they are watched on the
            // home base alone.
            if (mapID != BASE_ID)
                return;
            labelWatch.start();
            Clock::get().soon(*this, [this] { tidyLabels(); });
        });
        return;
    }
    tidyNameTags(velborNpc.namesOnStage(), player.velborPlayer, crowd.shownFigures());
}

void OpenNewMapUICom::tapGround(QPointF point) {
    if (MapData::get().isChangeMap)
        return;
    Stage::get().clearFocus();
    // On the home base a tap outside the walk zone is dropped, while in an area any point is
    // accepted. The world map takes no walks from the ground.
    if (mapID == BASE_ID && MapConfig::isInWalkZone(point)) {
        player.startMoveTarget(point);
    } else if (mapID >= FIRST_AREA_ID) {
        player.areaMapMove(point);
        MousetouchNpc(point);
    }
}

void OpenNewMapUICom::tapSpot(MapPos spot) {
    Stage::get().clearFocus();
    if (spot.spot == WORLD_ENTRANCE)
        player.visit(PlayerFindRoad::toExit(spot.map));
    else
        player.visit(PlayerFindRoad::getRoadTarget(mapID, spot).front());
}

void OpenNewMapUICom::ClickGoToMapArea(int mapId) {
    if (MapData::get().isChangeMap)
        return;
    dialog.closeNpcTalkWindow();
    player.visit(PlayerFindRoad::toWorldSpot(mapId));
}

void OpenNewMapUICom::gotoDesPos(MapPos destination) {
    // No walk has begun, so nothing else would lift the lock.
    if (!player.gotoDesPos(mapID, destination))
        releaseInput();
}

void OpenNewMapUICom::releaseInput() {
    patience.stop();
    MapData::get().isChangeMap = false;
    player.clearPlayerAutoRoad(true);
    // The large figure belongs to the home base; on other maps it stays hidden.
    player.velborPlayer.setVisible(mapID == BASE_ID);
}

void OpenNewMapUICom::MousetouchNpc(QPointF point) {
    velborNpc.showBubblesNear(point);
    dialog.closeNpcTalkWindow();
}

void OpenNewMapUICom::hitNpc() {
    // More than one NPC can be in earshot: from 274, 392 the first two are each about 95 away, and
    // both are greeted, from left to right.
    for (const NewSwcASManage* npc : velborNpc.cityNpcsNear(player.velborPlayer.pos())) {
        // The exchange stores this NPC's x and returns the one before, so greeting the same NPC
        // twice running counts as repeated. The x can tell them apart because no two NPCs of the
        // base share one.
        dialog.isRepeatedHit = std::exchange(NPCx, npc->x()) == npc->x();
        XinShouYinDaoData::get().currTaskStatus = npc->currTaskStatus;
        CToS::CToS_ClickWorld_Map(BASE_ID, npc->taskPos);
    }
    dialog.keepOpenForKeys();
}

void OpenNewMapUICom::OnePlayerAniLoaded(const QString& classId) {
    player.velborPlayer.changeMoveClass(classId);
    player.smallPlayer.changeMoveClass(classId);
    crowd.OnePlayerAniLoaded(classId);
    velborNpc.OnePlayerAniLoaded(classId);
}

} // namespace velbor
