#pragma once

#include "data/map/map_name.h"
#include "screens/map/figures/base_crowd.h"
#include "screens/map/figures/velbor_npc_manage.h"
#include "screens/map/route/traveller.h"
#include "screens/map/scene/map_banner.h"
#include "screens/map/scene/map_view_port.h"
#include "screens/map/scene/world_map.h"
#include "screens/map/talk/npc_dialog.h"

namespace velbor {

/// The map controller: sets up the scene of each map, and turns taps on it into walks. What it holds itself (the
/// banner, the NPC dialog) does not scroll with the map.
class OpenNewMapUICom final : public Node {
public:
    /// `scrolled` is what the camera moves; it holds the background and `units`.
    OpenNewMapUICom(Node& scrolled, Node& units);

    /// Sets up the whole scene of a map, whichever was shown before.
    void ChangeMapPosition(int id);
    /// A tap on the ground, in map pixels.
    void tapGround(QPointF point);
    void gotoDesPos(MapPos destination);
    /// Gives up a map change that will not come, so that the player can go on.
    void releaseInput();

    /// Shows the bubbles of the NPCs near a point, and closes the NPC dialog.
    void MousetouchNpc(QPointF point);
    void KeyboardtouchNpc() { MousetouchNpc(player.velborPlayer.pos()); }
    /// Asks the server for every NPC near the base figure.
    void hitNpc();
    void OnePlayerAniLoaded(const QString& classId);
    /// A tap on the world map's button of a map; by default that of the home base.
    void ClickGoToMapArea(int mapId = MapName::BASE_ID);

    /// 1 until the first scene has been set up.
    int mapID = 1;
    WorldMap& world;
    VelborNpcManage velborNpc;
    BaseCrowd crowd;
    Traveller player;
    MapBanner& intoMap = add<MapBanner>("intoMap");
    NpcDialog& dialog = addPopUp<NpcDialog>("npcDialog");
    /// The newbie guide's position marker.
    Clip& playerHeadPos = add<Clip>("playerHeadPos", {.visible = false});

private:
    void tapSpot(MapPos spot);
    void watchMapChanges();
    void tidyLabels();

    mapViewPort viewPort;
    /// The last map shown other than the world map.
    int pastMapID = 2;
    /// The x of the NPC last hit by the keyboard.
    double NPCx = 0;
    Timer patience{*this, 10s, [this] { releaseInput(); }, Timer::once};
    /// Runs while the home base shows.
    Timer labelWatch{*this, 100ms, [this] { tidyLabels(); }};
};

} // namespace velbor
