#pragma once

#include "sandbox/game/bag.h"

#include <QString>

// Costs and gains. Whatever changes here is pushed to the client.
namespace velbor::sandbox {

struct Price {
    int gold = 0;
    int coupons = 0;
    int copper = 0;
    int merit = 0;
    int stamina = 0;
    Stacks items{};
};

struct Reward {
    int gold = 0;
    int coupons = 0;
    int copper = 0;
    int merit = 0;
    int stamina = 0;
    int exp = 0;
    Stacks items{};
    /// Has the client keep its level-up display until the fight on screen has ended.
    bool fromFight = false;
};

/// What keeps the player from paying, as a line to show; "" when nothing does. A negative amount can't be paid.
QString shortfall(const Player& player, const Price& price);

/// Takes the whole price, or nothing.
bool pay(Player& player, const Price& price);
/// Gives the whole reward, or nothing when the bag has no room for it.
bool grant(Player& player, const Reward& reward);

// The same, and the player is told why not.
bool payOrRefuse(Player& player, const Price& price);
bool grantOrRefuse(Player& player, const Reward& reward);
bool tradeOrRefuse(Player& player, const Price& price, const Reward& reward);

/// Has the items' icons fly into the bag.
void showGains(Player& player, const Stacks& items);

void setLevel(Player& player, int level);
void extendVip(Player& player, int seconds);
/// Credits gold that was bought with real money.
void topUp(Player& player, int gold);

} // namespace velbor::sandbox
