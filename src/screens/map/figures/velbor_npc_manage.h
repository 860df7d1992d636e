#pragma once

#include "data/map/map_pos.h"
#include "shell/assets/new_swc_as_manage.h"

namespace velbor {

struct AreaSpot;
class OneMoveClass;

/// The NPCs and the exit of the map shown, with their task markers and speech bubbles.
class VelborNpcManage {
public:
    explicit VelborNpcManage(Node& layer) : layer(layer) {}

    /// Takes the old map's figures away and sets up those of this one; the world map has none.
    void showMap(int mapId);
    /// Shows those of an area's NPCs whom the main task has revealed.
    void freshAreaMapBtn();
    /// Shows an area as `showMap` does, and stands the small figure on its exit; -1 for no area.
    void showAreaMapBtn(int mapid);
    /// Shows or hides the home base's NPCs.
    void setShowPlayerOrVisible(bool flg);

    /// Marks the NPC at a spot, if that is on the map shown; status -1 clears the marker.
    void showTaskAni(MapPos spot, int status, bool isMainTask);
    /// Clears every marker of a map, if that is the map shown.
    void resetTaskAni(int mid);
    /// Shows the bubbles of the home base's NPCs who stand near a point, and hides the others.
    void showBubblesNear(QPointF point);
    /// Shows, or hides, the bubble of the home base's NPC of that index (0 to 6, from left to right).
    void visibleTalk(int id) { setBubble(id, true); }
    void visibleTalk1(int id) { setBubble(id, false); }
    /// Asks the server for an NPC of the home base.
    void clickNpcOpenWnd(int npcId);
    /// The home base's NPCs within earshot of a point, from left to right.
    std::vector<NewSwcASManage*> cityNpcsNear(QPointF point) const;
    /// Where the names of the home base's NPCs stand on the stage.
    std::vector<QRectF> namesOnStage() const;
    /// The marker of the map's exit to the world map, if the map shown has one.
    const NewSwcASManage* exit() const;
    void OnePlayerAniLoaded(const QString& classId);

    /// An NPC or an exit was tapped while no map change runs.
    Signal<MapPos> tapped;
    /// The figure of the world map and the areas, once the controller has given it.
    OneMoveClass* smallPlayer = nullptr;

private:
    void createCityNpc();
    void addAreaNpc(const AreaSpot& spot);
    void addExit(QPointF at, double scale);
    NewSwcASManage& addSprite(int spot, const NewSwcASManage::Options& options);
    void setBubble(int index, bool shown);

    Node& layer;
    int mapID = 0;
    std::vector<NewSwcASManage*> npcList;
};

} // namespace velbor
