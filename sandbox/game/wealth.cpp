/*
 * Moves money, items, experience and VIP time in and out of a player, and tells the client and the
 * listeners. One table ties each currency's place in the player, the price and the reward
 * together, so checking, paying and granting walk the same rows. Payments and grants test whether
 * they can succeed before they change anything, and raise their events after the change. Listeners
 * may pay or grant again from within an event, so the order of steps matters.
 */
#include "sandbox/game/wealth.h"

#include "net/message_ids.h"
#include "sandbox/game/dialogs.h"
#include "sandbox/game/events.h"
#include "sandbox/game/world.h"

#include <algorithm>

namespace velbor::sandbox {
namespace {

/// A figure that can be both paid and gained.
struct Currency {
    int Player::*held;
    int Price::*cost;
    int Reward::*gain;
    Attribute pushType;
    const char* pushKey;
    const char* lacking;
    // Leaves the sum within an int; what is gained beyond it is lost.
    int most = 2'000'000'000;
};

// The order decides which refusal a player sees when several currencies fall short. A new currency
// needs a row here to be checked, taken or given.
constexpr Currency currencies[] = {
    {&Player::gold, &Price::gold, &Reward::gold, Attribute::gold, "YY", "元宝不足!"},
    {&Player::coupons, &Price::coupons, &Reward::coupons, Attribute::coupons, "LJ", "礼券不足!"},
    {&Player::copper, &Price::copper, &Reward::copper, Attribute::copper, "TB", refusal::noCopper},
    {&Player::merit, &Price::merit, &Reward::merit, Attribute::merit, "zg", "战功不足!"},
    {&Player::stamina, &Price::stamina, &Reward::stamina, Attribute::stamina, "TL", "体力不足!", Player::maxStamina},
};

void change(Player& player, const Currency& currency, std::int64_t amount) {
    if (amount == 0)
        return;
    int& held = player.*currency.held;
    // The sum is made in 64 bits, so that two large amounts are clamped instead of overflowing.
    // The client is sent the new total, not the difference.
    held = static_cast<int>(std::clamp<std::int64_t>(held + amount, 0, currency.most));
    player.push(currency.pushType, currency.pushKey, held);
}

void announceLevel(Player& player, int formerLevel, Attribute pushType) {
    // Kept as a copy: if a listener raises the level further, that call announces its own levels
    // and this loop still ends here.
    const int level = player.level;
    player.push(pushType, "exp", Value::array({player.exp, player.expForNextLevel(), level}));
    // Going from 3 to 6 raises 4, 5 and 6 in turn; a level that fell or stayed raises nothing.
    for (int reached = formerLevel + 1; reached <= level; ++reached)
        player.world.raise(player, LevelReached{reached});
}

void gainExp(Player& player, int amount, bool fromFight) {
    const int formerLevel = player.level;
    std::int64_t exp = std::int64_t{player.exp} + amount;
    // Experience counts from the start of the current level. If two levels need 100 and 150, then
    // 90 plus 200 passes both and leaves 40.
    for (; player.level < Player::maxLevel && exp >= player.expForNextLevel(); ++player.level)
        exp -= player.expForNextLevel();
    // This only bites at the top level, where experience stops at a full bar.
    player.exp = static_cast<int>(std::min<std::int64_t>(exp, player.expForNextLevel()));
    if (player.level == formerLevel)
        player.push(Attribute::exp, "exp", player.exp);
    else
        announceLevel(player, formerLevel, fromFight ? Attribute::levelUpAfterFight : Attribute::levelUp);
}

} // namespace

QString shortfall(const Player& player, const Price& price) {
    // Negative costs are caught here because paying one would add to the player's holdings.
    for (const Currency& currency : currencies)
        if (price.*currency.cost < 0 || player.*currency.held < price.*currency.cost)
            return currency.lacking;
    const bool hasNegative = std::ranges::any_of(price.items, [](const Stack& items) { return items.count < 0; });
    return hasNegative || !player.bag.holds(price.items) ? "所需物品不足!" : "";
}

bool pay(Player& player, const Price& price) {
    if (!shortfall(player, price).isEmpty())
        return false;
    for (const Currency& currency : currencies)
        change(player, currency, -(price.*currency.cost));
    for (const Stack& items : price.items)
        player.bag.remove(items);
    // Raised once the whole price is gone, so that listeners see what is really left.
    player.world.raise(player, Paid{price});
    return true;
}

bool grant(Player& player, const Reward& reward) {
    // Room in the bag is the one thing that can refuse a reward; currencies above their limit are
    // just cut off.
    if (!player.bag.hasRoomFor(reward.items))
        return false;
    for (const Currency& currency : currencies)
        change(player, currency, reward.*currency.gain);
    for (const Stack& items : reward.items)
        player.bag.add(items);
    // Listeners come last: what they grant in turn must not take the room that was counted on.
    if (reward.exp > 0)
        gainExp(player, reward.exp, reward.fromFight);
    for (const Stack& items : reward.items)
        player.world.raise(player, ItemGained{items});
    return true;
}

bool payOrRefuse(Player& player, const Price& price) {
    // With an empty reward the trade is a plain payment, as granting nothing changes nothing.
    return tradeOrRefuse(player, price, {});
}

bool grantOrRefuse(Player& player, const Reward& reward) {
    const bool granted = grant(player, reward);
    if (!granted)
        tell(player, refusal::bagFull);
    return granted;
}

bool tradeOrRefuse(Player& player, const Price& price, const Reward& reward) {
    // Both sides are checked before either moves, so a refusal costs nothing. The bag is asked
    // first and as it is now: room that the price's own items would free doesn't count.
    const QString obstacle = player.bag.hasRoomFor(reward.items) ? shortfall(player, price) : refusal::bagFull;
    if (obstacle.isEmpty())
        return pay(player, price) && grant(player, reward);
    tell(player, obstacle);
    return false;
}

void showGains(Player& player, const Stacks& items) {
    Value entries = Value::array();
    for (const Stack& stack : items)
        entries.append(Value::array({player.world.catalogue.nameOf(stack.id), stack.count}));
    // An empty list sends no message.
    if (!items.empty())
        player.send(CProtocol::MSG_USR_GET_ITEM, entries);
}

void setLevel(Player& player, int level) {
    const int formerLevel = std::exchange(player.level, std::clamp(level, 1, Player::maxLevel));
    // Experience starts again at 0, also when the level is lowered or stays the same.
    player.exp = 0;
    announceLevel(player, formerLevel, Attribute::levelUp);
}

void extendVip(Player& player, int seconds) {
    // New time goes on top of what is left: 100 seconds left and 3600 bought end 3700 from now.
    player.vipUntil = player.world.seconds() + player.vipSecondsLeft() + seconds;
    player.push(Attribute::vipTime, "time", player.vipSecondsLeft());
}

void topUp(Player& player, int gold) {
    grant(player, {.gold = gold});
    // Only the first top-up makes the reward ready; later ones leave its state alone, but each
    // still raises ToppedUp.
    if (player.firstTopUp == Player::notYet) {
        player.firstTopUp = Player::rewardReady;
        player.push(Attribute::firstTopUp, "cz", int{player.firstTopUp});
    }
    player.world.raise(player, ToppedUp{gold});
}

} // namespace velbor::sandbox
