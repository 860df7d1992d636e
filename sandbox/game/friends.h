#pragma once

#include "sandbox/game/cast.h"
#include "sandbox/game/player.h"

#include <set>

namespace velbor::sandbox {

/// A player's friends: `player.state<Friends>().ids`. The veteran starts with two pages of them, the member with four.
struct Friends {
    explicit Friends(Player& player) {
        const int invented = player.account == Account::veteran ? 13 : player.account == Account::member ? 4 : 0;
        for (int index = 0; index < invented; ++index)
            ids.insert(firstInventedId + 2 + index);
    }

    std::set<int> ids;
    /// The players whose requests wait for this one's answer.
    std::set<int> askedBy;
};

} // namespace velbor::sandbox
