#pragma once

#include "core/lifetime.h"
#include "core/value.h"

#include <vector>

namespace velbor {

/// What an NPC shop sells.
struct ShopStock {
    struct Article {
        int itemId = 0;
        int price = 0;
    };

    /// The shop's kind, 1 to 4.
    int type = 0;
    /// In the server's order.
    std::vector<Article> sell{};

    static ShopStock from(const Value& content);
};

/// Holds the shop that the server opened last, for the shop screen.
struct ShoppingData : PerLogin<ShoppingData> {
    ShopStock shopData;
};

} // namespace velbor
