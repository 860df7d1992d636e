#pragma once

#include <QString>

namespace velbor {

/// What the player pays with. The numbers are the pay codes that purchase messages carry as "type".
enum class Currency { none = 0, gold = 1, coupons = 2, copper = 3 };

constexpr int payCode(Currency currency) {
    return static_cast<int>(currency);
}

/// What the role holds of it.
int balanceOf(Currency currency);

/// Whether the role holds that much. Without a currency there is nothing to check.
bool canAfford(Currency currency, qint64 price);
/// The same, and a notice tells the player when it does not.
bool checkFunds(Currency currency, qint64 price, const QString& notice);

/// The path of its icon, and its name; "" for none.
QString iconOf(Currency currency);
QString nameOf(Currency currency);

} // namespace velbor
