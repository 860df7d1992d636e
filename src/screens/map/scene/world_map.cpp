/*
 * Links the numbered buttons of the world map clip to map ids, and decorates the map. openMap sets
 * how many flags are due and createHongQiFun plants them, so openMap has to come first for a new
 * count to show.
 */
#include "screens/map/scene/world_map.h"

#include "core/random.h"
#include "core/text.h"
#include "shell/assets/game_pic_loader.h"

namespace velbor {
namespace {

constexpr std::array<QPointF, 23> flagSpots{{{528, 470}, {527, 378}, {634, 401}, {630, 328}, {319, 456}, {363, 343},
    {342, 219}, {225, 390}, {111, 378}, {141, 135}, {201, 245}, {125, 303}, {755, 314}, {814, 338}, {847, 236},
    {624, 227}, {750, 273}, {626, 109}, {793, 161}, {602, 172}, {512, 223}, {292, 84}, {523, 82}}};

} // namespace

WorldMap::WorldMap() {
    // Stops at the first number without a child, so the buttons must be numbered without gaps.
    for (int number = 1; Clip* button = _map.child("map" + str(number)); ++number) {
        button->onTap([this, number] { tapped.dispatch(number + 1); });
        buttons.push_back(button);
    }
}

void WorldMap::openMap(int index) {
    for (int number = 1; Clip * button : buttons)
        button->setVisible(number++ < index);
    // Index 4 gives 2 flags and index 1 gives none; the upper bound keeps the count within the 23
    // flag spots.
    needHongQiCount = std::clamp<int>(index, 2, 2 + flagSpots.size()) - 2;
}

void WorldMap::createHongQiFun() {
    flags.removeChildren();
    const ClipClass flag = GamePicLoader::get().getHeadClass("HongQiMC");
    for (int index = 0; index < needHongQiCount; ++index)
        flags.add<Clip>("flag", {.at = flagSpots[index], .of = flag}).stop();
}

void WorldMap::setHongQiVisible(bool visible) {
    flags.setVisible(visible);
    for (Node* node : flags.childNodes()) {
        // The cast relies on `flags` holding nothing but the clips planted by createHongQiFun.
        auto& flag = static_cast<Clip&>(*node);
        if (visible)
            flag.gotoAndPlay("move" + str(chance::below(6)));
        else
            flag.stop();
    }
}

void WorldMap::createQiangFun() {
    add<Clip>("gun", {.at = {487, 278}, .of = builtinClip("MyMCISQiang")});
}

} // namespace velbor
