#pragma once

#include "data/caravan/select_car_info.h"

namespace velbor {

/// What a run would cost and bring, for any quantity of goods.
struct TradeQuote {
    FreeVehicle vehicle{};
    /// For one unit: at the start, and when sold (chushou) at the destination.
    int currPrice = 0;
    int chushouPrice = 100;
    int Distance = 0;
    /// The trade alliance's (lianmeng) bonus, in percent.
    int lianmengAdd = 0;

    /// The cost of transport (yunshu chengben), whatever the load.
    double yunshuchengben() const;
    /// As much as the purse pays for and the vehicle carries.
    int largestQuantity(int purse) const;
    /// The cost of goods and transport.
    double chengben(int quantity) const;
    /// The gross income (shouru yusuan), and what is left of it after the market's fee.
    double shouruyusuan(int quantity) const;
    int income(int quantity) const;
    int allianceBonus(int quantity) const;
    int tripSeconds() const;
};

} // namespace velbor
