#pragma once

#include "stage/clip.h"

namespace velbor {

/// The world map's buttons, one for each map, and its decorations.
class WorldMap final : public Node {
public:
    WorldMap();

    /// Shows the buttons of maps 2 to `index`, and hides the others.
    void openMap(int index);

    /// Plants a red flag (hongqi) for each open area, in place of any old ones.
    void createHongQiFun();
    void setHongQiVisible(bool visible);
    /// Sets up the gun (qiang).
    void createQiangFun();

    /// Carries the id of the map whose button was tapped.
    Signal<int> tapped;

private:
    Clip& _map = add<Clip>("_map", builtinClip("MyMCIsWordMap"));
    Node& flags = add<Node>("flags");
    /// Button n, from 1, stands for map n + 1.
    std::vector<Clip*> buttons;
    int needHongQiCount = 1;
};

} // namespace velbor
