#pragma once

namespace velbor {

/// A caravan's load, as its tip shows it.
struct CaravanGoods {
    int goodsnum = 0;
    /// For one unit, in copper.
    int price = 0;
};

} // namespace velbor
