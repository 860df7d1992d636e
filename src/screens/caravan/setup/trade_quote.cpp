/*
 * Calculates a run's costs, load limit, proceeds and duration from the quote's fields alone,
 * without changing them.
 */
#include "screens/caravan/setup/trade_quote.h"

#include "core/text.h"

namespace velbor {
namespace {

constexpr double shareAfterFee = 0.95;

} // namespace

double TradeQuote::yunshuchengben() const {
    return vehicle.qibuPrice + double(vehicle.yunxingPrice) * vehicle.currLicheng;
}

int TradeQuote::largestQuantity(int purse) const {
    const double forGoods = purse - yunshuchengben();
    if (forGoods < 0)
        return 0;
    // With 800 left for goods at 30 each, 26 units are affordable; a `maxSpace` of 20 lowers that
    // to 20. Free goods fill the vehicle and avoid dividing by zero.
    const int affordable = currPrice == 0 ? vehicle.maxSpace : truncated(forGoods / currPrice);
    return std::max(std::min(affordable, vehicle.maxSpace), 0);
}

double TradeQuote::chengben(int quantity) const {
    return yunshuchengben() + double(quantity) * currPrice;
}

double TradeQuote::shouruyusuan(int quantity) const {
    return double(quantity) * chushouPrice;
}

int TradeQuote::income(int quantity) const {
    return truncated(shouruyusuan(quantity) * shareAfterFee);
}

int TradeQuote::allianceBonus(int quantity) const {
    // Uses the untruncated income: 959.5 at 10 percent gives 95.
    return truncated(shouruyusuan(quantity) * shareAfterFee * (lianmengAdd / 100.0));
}

int TradeQuote::tripSeconds() const {
    return vehicle.speed == 0 ? 0 : std::max(truncated(Distance * 3600.0 / vehicle.speed), 0);
}

} // namespace velbor
