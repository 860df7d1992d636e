#pragma once

#include "data/map/map_pos.h"
#include "shell/assets/new_swc_as_manage.h"

namespace velbor {

struct AreaSpot;

/// The NPCs and the exit of the map shown, with their task markers and speech bubbles.
class VelborNpcManage {
public:
    explicit VelborNpcManage(Node& layer) : layer(layer) {}

    /// Takes the old map's figures away and sets up those of this one; the world map has none.
    void showMap(int mapId);
    /// Shows those of an area's NPCs whom the main task has revealed.
    void freshAreaMapBtn();

    /// Marks the NPC at a spot, if that is on the map shown; status -1 clears the marker.
    void showTaskAni(MapPos spot, int status, bool isMainTask);
    /// Shows the bubbles of the home base's NPCs who stand near a point, and hides the others.
    void visibleTalk(QPointF point);
    /// The home base's NPCs within earshot of a point, from left to right.
    std::vector<NewSwcASManage*> cityNpcsNear(QPointF point) const;
    /// Where the names of the home base's NPCs stand on the stage.
    std::vector<QRectF> namesOnStage() const;
    void OnePlayerAniLoaded(const QString& classId);

    /// An NPC or an exit was tapped while no map change runs.
    Signal<MapPos> tapped;

private:
    void createCityNpc();
    void addAreaNpc(const AreaSpot& spot);
    void addExit(QPointF at, double scale);
    NewSwcASManage& addSprite(int spot, const NewSwcASManage::Options& options);

    Node& layer;
    int mapID = 0;
    std::vector<NewSwcASManage*> npcList;
};

} // namespace velbor
