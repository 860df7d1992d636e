#pragma once

#include "stage/clip.h"

namespace velbor {

/// Names the map that has been entered, and fades away.
class MapBanner final : public Clip {
public:
    MapBanner();

    void announce(int mapId);

private:
    void fade();

    int framecount = 0;
    Timer fading{*this, Timer::eachFrame, [this] { fade(); }};
};

} // namespace velbor
