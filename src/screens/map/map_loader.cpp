/*
 * Loads the map backgrounds and passes requests from other screens to the controller, the figures
 * and the NPC dialog. A change of map runs through loadMapByID, which switches the controller and
 * then starts the background; onBackgroundLoaded ends it by lifting the input lock and announcing
 * the map. Until the first background has loaded, isBuilt is false and loadMapByID does nothing,
 * so that first one has to be started through loadBG.
 */
#include "screens/map/map_loader.h"

#include "contracts/tasks.h"
#include "data/map/map_data.h"
#include "data/reply_state.h"
#include "data/role/role_data.h"
#include "screens/map/figures/task_markers.h"
#include "screens/map/map_config.h"
#include "screens/map/open_new_map_ui_com.h"
#include "screens/map/scene/map_background.h"
#include "screens/map/walk/map_config_data.h"
#include "shell/game_module_manager.h"
#include "shell/tell.h"
#include "widgets/guide_prompt.h"

namespace velbor {

using namespace MapName;

MapLoader::MapLoader()
    : ui(container.add<MapBackground>("ui")), _MyWorldMap(add<OpenNewMapUICom>("_MyWorldMap", container, uiPlayer)) {
    // The tap comes in scene coordinates and is converted to those of the background, in which the
    // walk zone and the spots are given.
    ui.on(Event::tap, [this](const Event& tap) { _MyWorldMap.tapGround(ui.mapFromScene(tap.position)); });
    ui.progressed.add(*this, [this](double share) {
        _onLoadProgress.dispatch(share);
        GameModuleManager::get()._loadMapProgress.dispatch(share);
    });
    ui.loaded.add(*this, [this] { onBackgroundLoaded(); });
    openMap(NetMapLoader::get().mapIndex);
}

void MapLoader::loadBG(const QString& name) {
    ui.loadBG(name);
    GameModuleManager::get()._loadMapStart.dispatch();
}

void MapLoader::onBackgroundLoaded() {
    // The lock is lifted before the signals go out, so that their receivers find the map open to
    // input.
    MapData::get().isChangeMap = false;
    _onLoadComplete.dispatch();
    GameModuleManager::get()._loadMapComplete.dispatch();
    _MyWorldMap.player.loadBGComplete(CurrMapID());
    // The scene is built after the first background has been announced, and shows the home base.
    if (!std::exchange(isBuilt, true))
        _MyWorldMap.ChangeMapPosition(BASE_ID);
    if (GuidePrompt::isGuided())
        tell(ModuleDictionary::MAINUI, &ITaskTracker::setXSShowTask);
}

void MapLoader::loadMapByID(int id) {
    if (!isBuilt)
        return;
    // A refused id still releases the input, since a map change that was under way will not be
    // completed by this call.
    if (id < WORLD_ID || id > MapConfig::lastMapId)
        return _MyWorldMap.releaseInput();
    // The controller switches before the background is requested, so that CurrMapID already gives
    // the new map when onBackgroundLoaded passes it on.
    _MyWorldMap.ChangeMapPosition(id);
    loadBG(mapDic(id));
    if (id >= FIRST_AREA_ID)
        MapConfigData::get().parseMapConfig(id);
}

void MapLoader::directToBase() {
    _MyWorldMap.dialog.closeMapDialog();
    // Tried from the furthest base down. With an open index of 10, map 14 is out of reach, so the
    // player goes to 8, or from 8 to the home base. On the home base with an index below 8 nothing
    // is loaded.
    for (const int base : {14, 8, BASE_ID})
        if (base != CurrMapID() && (base <= NetMapLoader::get().mapIndex || base == BASE_ID))
            return loadMapByID(base);
}

void MapLoader::gotoDesPos(QPoint destination) {
    // The point is a pair of numbers, not a place: x is the map and y the spot.
    if (isBuilt)
        _MyWorldMap.gotoDesPos({destination.x(), destination.y()});
}

int MapLoader::CurrMapID() const {
    return _MyWorldMap.mapID;
}

void MapLoader::openMap(int index) {
    // The kept index is only for a map that has not been made yet.
    _MyWorldMap.world.openMap(index);
}

std::optional<QPointF> MapLoader::getAreaTargetIDPos(int mapId, int targetId) const {
    // Before the scene is built the answer is nothing, the same as for a spot that the area lacks.
    return isBuilt ? MapConfig::getAreaTargetIDPos({mapId, targetId}) : std::nullopt;
}

void MapLoader::XSYDsendNPCtoServer() {
    _MyWorldMap.dialog.XSYDsendNPCtoServer();
}

void MapLoader::XSCloseNpcTalk() {
    _MyWorldMap.dialog.SetNpcTalkVisible();
}

void MapLoader::setPlayerVisibleAndPosition(bool visible) {
    // Hiding the marker also leads to the first area. A change of map hides the marker by itself,
    // so one shown here lasts until the next change.
    if (!visible)
        loadMapByID(FIRST_AREA_ID);
    Clip& marker = _MyWorldMap.playerHeadPos;
    marker.setClass(visible ? builtinClip("ShowHeroPositionMC") : ClipClass{});
    marker.setPos(visible ? QPointF{150, 130} : QPointF{50, 256});
    marker.setVisible(visible);
}

void MapLoader::LoaderActionComplete() {
    // The player's own figure is renewed on any map, the NPCs only if the home base is shown.
    _MyWorldMap.player.velborPlayer.renewFigure();
    if (CurrMapID() != BASE_ID)
        return;
    _MyWorldMap.velborNpc.showMap(BASE_ID);
    // showMap has just replaced the figures, and the markers were on the old ones, so they must be
    // set again.
    initMapTaskStatus();
}

std::optional<QPointF> MapLoader::getPlayerPos() const {
    const Traveller& player = _MyWorldMap.player;
    // The home base has a figure of its own; the world map and the areas share the small one.
    const OneMoveClass& figure = CurrMapID() == BASE_ID ? player.velborPlayer : player.smallPlayer;
    return isBuilt ? std::optional{figure.scenePos()} : std::nullopt;
}

void MapLoader::setPlayerStand() {
    _MyWorldMap.player.smallPlayer.stand();
}

void MapLoader::CreatGroup() {
    _MyWorldMap.player.velborPlayer.creatPlayerJuntuan(RoleData::get().groupName);
}

void MapLoader::QuitGroup() {
    // An empty name stands for no group.
    _MyWorldMap.player.velborPlayer.creatPlayerJuntuan({});
}

void MapLoader::updateJunxian(int rank) {
    // A player whose stored rank is 0 gets no rank sign, whatever rank is passed in.
    if (RoleData::get().currentJunXian != 0)
        _MyWorldMap.player.velborPlayer.createPlayerJunxian(rank);
}

void MapLoader::clearPlayerAutoRoad(bool stand) {
    _MyWorldMap.player.clearPlayerAutoRoad(stand);
}

void MapLoader::clickGoToWorldMap() {
    clearPlayerAutoRoad(true);
    // The walk is stopped first, then the figure is hidden. releaseInput shows it again on the
    // home base if the journey comes to nothing.
    _MyWorldMap.player.velborPlayer.hide();
}

void MapLoader::changeAutoFindRoadMC(bool shown) {
    _MyWorldMap.player.changeAutoFindRoadMC(shown);
}

void MapLoader::createOtherPlayer(int uid) {
    _MyWorldMap.crowd.createOtherPlayer(uid);
}

void MapLoader::deleteOtherPlayer(int uid) {
    _MyWorldMap.crowd.deleteOtherPlayer(uid);
}

void MapLoader::hiderPlayers() {
    _MyWorldMap.crowd.hiderPlayers();
}

void MapLoader::updateTaskStatus(int mapId, int place, int status, bool isMainTask) {
    // The map goes along with the place, so a status for a map that is not shown has no effect.
    _MyWorldMap.velborNpc.showTaskAni({mapId, place}, status, isMainTask);
}

void MapLoader::freshMap(int mapId) {
    // Only the area shown: another area's buttons have no figures to show.
    if (mapId != CurrMapID() || mapId < FIRST_AREA_ID)
        return;
    _MyWorldMap.velborNpc.freshAreaMapBtn();
    _MyWorldMap.player.smallPlayer.stand();
}

void MapLoader::limit(int level) {
    // openTask comes through here with 0.
    _MyWorldMap.dialog.Tasklv = level;
}

void MapLoader::taskTitle(int status) {
    _MyWorldMap.dialog.taskstate = status;
}

void MapLoader::taskTitleEx(int status) {
    _MyWorldMap.dialog.taskstateEx = status;
}

void MapLoader::closeNpcTalkWindow() {
    _MyWorldMap.dialog.closeNpcTalkWindow();
}

void MapLoader::MousetouchNpc(double x, double y) {
    _MyWorldMap.MousetouchNpc({x, y});
}

void MapLoader::hitNpc() {
    _MyWorldMap.hitNpc();
}

void MapLoader::KeyboardtouchNpc() {
    _MyWorldMap.KeyboardtouchNpc();
}

void MapLoader::initMapTaskStatus() {
    if (isBuilt)
        velbor::initMapTaskStatus(_MyWorldMap.velborNpc);
}

void MapLoader::reNull() {
    _MyWorldMap.dialog.reNull();
}

void MapLoader::startKeyControlMove(int moveSpeedX, int moveSpeedY) {
    // Without a key control the call does nothing.
    if (keycontrol)
        keycontrol->startKeyControlMove({moveSpeedX, moveSpeedY});
}

void MapLoader::stopKeyEvent() {
    if (keycontrol)
        keycontrol->stopKeyEvent();
}

void MapLoader::OnePlayerAniLoaded(const QString& id) {
    // The id is offered to all figures, as the controller does not know here which of them wait
    // for it.
    _MyWorldMap.OnePlayerAniLoaded(id);
}

void MapLoader::OnePlayerHeadLoaded(const QString& name) {
    _MyWorldMap.dialog.OnePlayerHeadLoaded(name);
}

} // namespace velbor
