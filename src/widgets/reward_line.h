#pragma once

#include "stage/label.h"

namespace velbor {

/// What a task pays, as a talk window shows it: a heading, and a caption and a value for each kind of reward.
class RewardLine final : public Node {
public:
    RewardLine();

    /// Shows the kinds that the reward has; those of an earlier reward stay.
    void showReward(const Value& reward);

private:
    struct Pair {
        Label& caption;
        Label& value;
    };

    Pair addPair(const QString& name, const QString& captionKey);
    void layOut();

    Label& _reward;
    /// Copper (tongqian), merit (zhangong), coupons, experience and items.
    Pair tq = addPair("tq", "rewardCopper");
    Pair zg = addPair("zg", "rewardMerit");
    Pair dq = addPair("dq", "rewardCoupons");
    Pair lvl = addPair("lvl", "rewardExp");
    Pair item = addPair("item", "rewardItems");
};

} // namespace velbor
