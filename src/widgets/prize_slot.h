#pragma once

#include "stage/row.h"
#include "widgets/tips/tips.h"
#include "widgets/wupin.h"

#include <vector>

namespace velbor {

/// So many of one item, in a table of rewards.
struct RewardItem {
    int id = 0;
    int count = 1;
};
using RewardItems = std::vector<RewardItem>;

/// An item slot that only shows what there is to get, with the item's tip.
class PrizeSlot final : public wupin {
public:
    PrizeSlot() { attachItemTip(*this); }
};

/// Fills the first slots and hides the rest.
inline void showRewards(const Row<PrizeSlot>& slots, const RewardItems& items, bool alwaysShowCount = false) {
    slots.showEach(
        items, [=](wupin& slot, RewardItem item) { slot.ShowObject(item.id, 0, item.count, alwaysShowCount); });
}

} // namespace velbor
