/*
 * Shows the clip's frame for a map at full strength for 90 frames, then fades and hides it.
 */
#include "screens/map/scene/map_banner.h"

#include "core/text.h"

namespace velbor {
namespace {

constexpr int framesAtFullStrength = 90;
constexpr double fadeStep = 0.05;

} // namespace

MapBanner::MapBanner() : Clip(Options{.at = {800, 140}, .of = builtinClip("IntoMap"), .visible = false}) {
    stop();
}

void MapBanner::announce(int mapId) {
    gotoAndStop(str(mapId));
    setOpacity(1);
    show();
    fading.start();
}

void MapBanner::fade() {
    if (++framecount <= framesAtFullStrength)
        return;
    setOpacity(opacity() - fadeStep);
    // Twenty steps of 0.05 lead to about 0; half a step as the limit absorbs rounding errors.
    if (opacity() < fadeStep / 2) {
        hide();
        fading.stop();
        framecount = 0;
    }
}

} // namespace velbor
