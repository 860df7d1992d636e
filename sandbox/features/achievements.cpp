// The reward for the story's prestige: that of the highest tier reached, once for each tier.

#include "sandbox/feature.h"
#include "sandbox/game/rewards.h"
#include "sandbox/game/story.h"

namespace velbor::sandbox {
namespace {

struct PrestigeTier {
    int prestige;
    Stacks items;
};
// Must stay in ascending order, since tierOf keeps the last tier that the prestige reaches: 1,200
// gives the second.
const PrestigeTier tiers[] = {{100, {{17051, 1}}}, {1000, {{17051, 2}, {17020, 1}}},
    {3000, {{17051, 3}, {17020, 2}, {14050, 1}}}, {10000, {{17051, 4}, {17020, 3}, {14050, 2}}}};

struct AchievementSheet {
    Spreadsheet rows = readSheet("Achieve");
};

// Points into tiers, so tiers are compared by address. Null until a first reward is handed over.
struct RewardedTier {
    const PrestigeTier* tier = nullptr;
};

/// Null below the first.
const PrestigeTier* tierOf(Player& player) {
    int prestige = 0;
    // Sums column 4 over the rows whose column 0 is no higher than the player's main stage.
    for (const auto& row : player.world.state<AchievementSheet>().rows)
        if (row.toInt(0) <= mainStage(player))
            prestige += row.toInt(4);
    const PrestigeTier* reached = nullptr;
    for (const PrestigeTier& tier : tiers)
        if (tier.prestige <= prestige)
            reached = &tier;
    return reached;
}

void sendRewardState(const Request& request) {
    const PrestigeTier* tier = tierOf(request.player);
    // Sends 1 if the tier reached is already rewarded. Without the first test, a player below
    // every tier would get 1 too, null being equal to null.
    request.player.send(
        CProtocol::MSG_GET_ACHIEVE_REWARD, int{tier && tier == request.player.state<RewardedTier>().tier});
}

void takeReward(const Request& request) {
    const PrestigeTier* tier = tierOf(request.player);
    const PrestigeTier*& rewarded = request.player.state<RewardedTier>().tier;
    // The tier is noted only once handOver succeeds, so a refused reward can be asked for again.
    // Tiers passed over give nothing: going straight to 3,000 brings the third tier's items alone.
    if (tier && tier != rewarded && handOver(request.player, {.items = tier->items}))
        rewarded = tier;
    sendRewardState(request);
}

} // namespace

void installAchievements(World& world) {
    world.on(CProtocol::MSG_GET_ACHIEVE_REWARD, sendRewardState);
    world.on(CProtocol::MSG_TAKE_ACHIEVE_REWARD, takeReward);
}

} // namespace velbor::sandbox
