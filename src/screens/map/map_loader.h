#pragma once

#include "contracts/figures.h"
#include "contracts/map.h"
#include "contracts/role_progress.h"
#include "screens/map/key_board_control.h"
#include "shell/module.h"

#include <memory>

namespace velbor {

class MapBackground;
class OpenNewMapUICom;

/// The map world, under every other screen. It loads the backgrounds, and hands what other screens ask of the map on
/// to the controller and its parts.
class MapLoader final : public Module,
                        public IMapLoader,
                        public IMapPlayer,
                        public IMapWalking,
                        public IBasePlayers,
                        public IMapNpcs,
                        public IMapPictures,
                        public IFigureUser,
                        public ITaskMarkerWatcher,
                        public IRoleRank {
public:
    MapLoader();

    Signal<>& onLoadComplete() override { return _onLoadComplete; }
    Signal<double>& onLoadProgress() override { return _onLoadProgress; }
    void loadBG(const QString& name) override;
    void loadMapByID(int id) override;
    void gotoDesPos(QPoint destination) override;
    int CurrMapID() const override;
    void openMap(int index) override;
    void XSYDsendNPCtoServer() override;
    void selectedCurrentNpc() override {}
    void setPlayerVisibleAndPosition(bool visible) override;
    void XSCloseNpcTalk() override;
    void LoaderActionComplete() override;
    std::optional<QPointF> getAreaTargetIDPos(int mapId, int targetId) const override;
    /// Switches to the furthest open base but the one shown, without asking the server.
    void directToBase();

    std::optional<QPointF> getPlayerPos() const override;
    void setPlayerStand() override;
    void CreatGroup() override;
    void QuitGroup() override;
    void updateJunxian(int rank) override;

    void clearPlayerAutoRoad(bool stand) override;
    void totalClearFindRoad() override { clearPlayerAutoRoad(true); }
    void clickGoToWorldMap() override;
    void changeAutoFindRoadMC(bool shown) override;

    void createOtherPlayer(int uid) override;
    void deleteOtherPlayer(int uid) override;
    void hiderPlayers() override;

    void updateTaskStatus(int mapId, int place, int status, bool isMainTask) override;
    void freshMap(int mapId) override;
    void limit(int level) override;
    void openTask() override { limit(0); }
    void taskTitle(int status) override;
    void taskTitleEx(int status) override;
    void closeNPCTalk() override { closeNpcTalkWindow(); }
    void closeNpcTalkWindow() override;

    void OnePlayerAniLoaded(const QString& id) override;
    void OnePlayerHeadLoaded(const QString& name) override;
    void BaseBGLoaded(int) override {}

    /// The bubbles of the home base's NPCs near a point; closes the NPC dialog.
    void MousetouchNpc(double x, double y);
    void hitNpc();
    void KeyboardtouchNpc();
    /// Shows the task markers of the NPCs of the map shown.
    void initMapTaskStatus();
    /// Forgets the NPC dialog's window without closing it.
    void reNull();
    /// One step of walking the home base by keys, at these speeds, while a key control is attached.
    void startKeyControlMove(int moveSpeedX, int moveSpeedY);
    void stopKeyEvent();

private:
    void onBackgroundLoaded();

    Node& container = add<Node>("container");
    MapBackground& ui;
    Node& uiPlayer = container.add<Node>("uiPlayer");
    Signal<> _onLoadComplete;
    Signal<double> _onLoadProgress;
    /// The first background has loaded, and with it the home base.
    bool isBuilt = false;

public:
    OpenNewMapUICom& _MyWorldMap;
    /// The keys' state; a phone has no keys, so nothing makes one.
    std::unique_ptr<KeyBoardControl> keycontrol;
};

} // namespace velbor
