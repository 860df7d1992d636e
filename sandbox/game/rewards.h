#pragma once

// What the features that reward regular play have in common.

#include "sandbox/game/wealth.h"
#include "sandbox/game/world.h"

namespace velbor::sandbox {

/// A player's `T` of the server's day: it starts afresh at midnight.
template <class T>
T& ofToday(Player& player) {
    struct Dated {
        QDate day;
        T value{};
    };
    auto& dated = player.state<Dated>();
    if (const QDate day = player.world.now().date(); dated.day != day)
        dated = {day, T{}};
    return dated.value;
}

/// Gives a reward and has its items fly into the bag, or tells the player why not.
inline bool handOver(Player& player, const Reward& reward) {
    if (!grantOrRefuse(player, reward))
        return false;
    showGains(player, reward.items);
    return true;
}

} // namespace velbor::sandbox
