/*
 * Looks up a currency's icon, its name and the role's balance of it, and judges from that balance
 * whether a price can be paid.
 */
#include "widgets/currency.h"

#include "data/role/role_data.h"
#include "shell/alert_show.h"
#include "shell/bundle.h"

#include <array>

namespace velbor {
namespace {

constexpr Bundle text{"common"};

/// The word that names both its icon and its text.
QString keyOf(Currency currency) {
    // Indexed by pay code, so the order must follow the enum: coupons, code 2, give "coupon".
    constexpr std::array keys{"", "gold", "coupon", "copper"};
    return keys.at(payCode(currency));
}

} // namespace

int balanceOf(Currency currency) {
    const auto& role = RoleData::get();
    switch (currency) {
    case Currency::gold:
        return role.currYY.value();
    case Currency::coupons:
        return role.currLJ.value();
    case Currency::copper:
        return role.currTB.value();
    case Currency::none:
        break;
    }
    return 0;
}

bool canAfford(Currency currency, qint64 price) {
    // Without the first test, a price of 5 in no currency would fail against a balance of 0. A
    // balance equal to the price is enough.
    return currency == Currency::none || balanceOf(currency) >= price;
}

bool checkFunds(Currency currency, qint64 price, const QString& notice) {
    const bool isEnough = canAfford(currency, price);
    if (!isEnough)
        AlertShow::info(notice);
    return isEnough;
}

QString iconOf(Currency currency) {
    return currency == Currency::none ? QString{} : "images/icons/" + keyOf(currency) + ".png";
}

QString nameOf(Currency currency) {
    return currency == Currency::none ? QString{} : text(keyOf(currency));
}

} // namespace velbor
