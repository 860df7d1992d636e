#pragma once

#include "core/lifetime.h"
#include "core/value.h"

// What three of the receivers keep for a screen that may not be there yet.
namespace velbor {

struct NetMainUI : PerLogin<NetMainUI> {
    static constexpr int onlineGiftsPerDay = 3;

    /// An online gift is left for today. The main screen clears it when the gift's countdown has run out.
    bool isTimeFinish = false;
};

struct NetMapLoader : PerLogin<NetMapLoader> {
    /// The world map's spots below this index are open, as the server said before the map module was loaded.
    int mapIndex = 2;
};

struct NetHeroMSG : PerLogin<NetHeroMSG> {
    /// Another player's heroes, which their screen shows when it is made.
    Value savePlayerData;
};

} // namespace velbor
