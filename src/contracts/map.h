#pragma once

#include "core/signal.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

namespace velbor {

// The map is also an IFigureUser and an IRoleRank.

/// The map module: which map is shown, and the way across the maps.
class IMapLoader {
public:
    virtual ~IMapLoader() = default;
    virtual Signal<>& onLoadComplete() = 0;
    /// Carries the loaded fraction of a background.
    virtual Signal<double>& onLoadProgress() = 0;
    /// Loads a background, announcing it on the module manager's map signals.
    virtual void loadBG(const QString& name) = 0;
    /// Makes that map the current one and loads its background.
    virtual void loadMapByID(int id) = 0;
    /// Walks the player to spot y of map x, across maps where needed.
    virtual void gotoDesPos(QPoint destination) = 0;
    virtual int CurrMapID() const = 0;
    /// Shows the world map's spots below that index and hides the others.
    virtual void openMap(int index) = 0;
    /// Sends the current choice of the NPC talk as a tap on it would.
    virtual void XSYDsendNPCtoServer() = 0;
    virtual void selectedCurrentNpc() = 0;
    /// Shows or hides the player's marker on the world map, and places it.
    virtual void setPlayerVisibleAndPosition(bool visible) = 0;
    virtual void XSCloseNpcTalk() = 0;
    /// The NPCs' action clips have loaded.
    virtual void LoaderActionComplete() = 0;
    /// Where a spot lies on an area map; nothing when it has no such spot.
    virtual std::optional<QPointF> getAreaTargetIDPos(int mapId, int targetId) const = 0;
};

/// The player's own figure on the map.
class IMapPlayer {
public:
    virtual ~IMapPlayer() = default;
    /// Its place on the stage; nothing while no figure is shown.
    virtual std::optional<QPointF> getPlayerPos() const = 0;
    virtual void setPlayerStand() = 0;
    /// Labels the figure with the name of the role's army group.
    virtual void CreatGroup() = 0;
    /// Empties that label.
    virtual void QuitGroup() = 0;
};

/// Ends what the player's figure is about.
class IMapWalking {
public:
    virtual ~IMapWalking() = default;
    /// Drops the automatic route; `stand` also puts the figure of the area maps into its standing pose.
    virtual void clearPlayerAutoRoad(bool stand) = 0;
    /// Drops the automatic route and stops the figure wherever it is.
    virtual void totalClearFindRoad() = 0;
    /// Prepares the switch to the world map.
    virtual void clickGoToWorldMap() = 0;
    /// Shows or hides the sign of a running automatic walk.
    virtual void changeAutoFindRoadMC(bool shown = false) = 0;
};

/// The other players' figures on the home base.
class IBasePlayers {
public:
    virtual ~IBasePlayers() = default;
    /// Draws a player whom the map data knows.
    virtual void createOtherPlayer(int uid) = 0;
    virtual void deleteOtherPlayer(int uid) = 0;
    /// Hides them all, or shows them again.
    virtual void hiderPlayers() = 0;
};

/// The NPCs: their task markers and their talk window.
class IMapNpcs {
public:
    virtual ~IMapNpcs() = default;
    /// Sets the main-task or the side-task marker of the NPC at a place; status -1 clears it.
    virtual void updateTaskStatus(int mapId, int place, int status, bool isMainTask = true) = 0;
    /// Rebuilds an area map's NPCs for the current main-task stage.
    virtual void freshMap(int mapId) = 0;
    /// The next main task needs this role level, so NPCs refuse to give it.
    virtual void limit(int level) = 0;
    /// Lifts that limit.
    virtual void openTask() = 0;
    virtual void closeNPCTalk() = 0;
    virtual void closeNpcTalkWindow() = 0;
};

/// Pictures that the map has asked the figure loader for.
class IMapPictures {
public:
    virtual ~IMapPictures() = default;
    virtual void OnePlayerHeadLoaded(const QString& name) = 0;
    virtual void BaseBGLoaded(int piece) = 0;
};

} // namespace velbor
