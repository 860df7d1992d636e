#pragma once

#include "core/lifetime.h"
#include "core/value.h"

namespace velbor {

/// A bag push: one stack has a new count.
struct BagChange {
    int tab = 0;
    int position = 0;
    int itemId = 0;
    int count = 0;
    /// Bag slots used and owned after the change.
    int used = 0;
    int capacity = 0;

    static BagChange from(const Value& content) {
        const Value bag = content["BAG"];
        return {bag[0].toInt(), bag[1].toInt(), bag[2].toInt(), bag[3].toInt(), bag[4].toInt(), bag[5].toInt()};
    }
};

/// What the bag screen needs from those who open and refresh it.
struct BackpackData : PerLogin<BackpackData> {
    enum class State {
        /// Opened from the main screen: items can be used, dropped and sold.
        alone = 0,
        /// Opened beside the NPC shop: items can only be sold.
        besideShop = 1,
    };

    /// The latest bag push.
    BagChange packData;
    State state = State::alone;
};

} // namespace velbor
