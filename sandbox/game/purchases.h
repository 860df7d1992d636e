#pragma once

#include "sandbox/game/wealth.h"
#include "sandbox/game/world.h"

// The server's side of the client's shared purchase dialogs, for features to hook their own state into.
namespace velbor::sandbox {

/// An amount in the currency of a request's pay code: 1 gold, 2 coupons. Any other code gives a price that nobody can
/// pay.
Price premiumPrice(int payType, int amount);

/// In copper: what a shop pays for one, and what it asks. Both are 0 for an unknown item.
int sellingPrice(const Catalogue& catalogue, int itemId);
int shopPrice(const Catalogue& catalogue, int itemId);

/// A quick buy is being priced. `missing` starts as what was asked for; a feature that makes that item from others
/// puts in what the player lacks of those.
struct QuickBuyAsked {
    Stack wanted;
    Stacks& missing;
};

/// The items that the use-item dialog offers.
namespace book {
inline constexpr int tavernRefresh = 14101;
inline constexpr int extraDailyTask = 14102;
inline constexpr int heroCopy = 14103;
inline constexpr int dailyRefresh = 14104;
inline constexpr int troopUpgrade = 14105;
inline constexpr int tower = 11030;
inline constexpr int skill = 11032;
} // namespace book

/// The content that opens the use-item dialog: [before..., book, books held, after...].
Value bookOffer(
    const Player& player, int book, const std::vector<int>& after = {}, const std::vector<int>& before = {});
/// Takes one out of the bag, or tells the player that there is none.
bool spendBook(Player& player, int book);

/// Room that gold enlarges.
struct Capacity {
    int step = 1;
    int most = 0;
    int gold = 0;
};

/// Charges for one step and adds it to `size`, or tells the player why not.
bool enlarge(Player& player, int& size, const Capacity& capacity);

/// A kind of countdown that money shortens.
struct Speedup {
    /// The message that asks for the prices, and the one that buys.
    int offer = 0;
    int purchase = 0;
    /// When the countdown that a request names ends, in the world's seconds; null when there is no such countdown.
    std::function<std::int64_t*(const Request&)> deadline{};
    /// Runs after the deadline has moved and the client has been answered.
    std::function<void(const Request&)> onShortened{};
};

/// Handles both messages. Their answers repeat the request's ids.
void offerSpeedup(World& world, const Speedup& speedup);

} // namespace velbor::sandbox
