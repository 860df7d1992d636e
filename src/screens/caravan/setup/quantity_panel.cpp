/*
 * Turns the chosen vehicle, the start town's price and a destination's figures into the amounts
 * shown for a run. The vehicle and price arrive through `anyData`, the destination through
 * `setdata`; both feed one `TradeQuote`, so `anyData` has to come first for the opening quantity
 * to be right. Later edits go through `showValues`, which recalculates everything from the number
 * in the box. Multipliers take a separate path: an alert, a request, then the reply in
 * `setshuangbeidata`.
 */
#include "screens/caravan/setup/quantity_panel.h"

#include "data/caravan/transport_data.h"
#include "net/requests/caravan.h"
#include "shell/alert_show.h"

namespace velbor {
namespace {

/// Hours, minutes and seconds, each only when it is not 0.
QString durationInWords(int seconds) {
    // A zero part loses its unit as well, so 3725 seconds gives 1 hour, 2 minutes and 5 seconds,
    // 3600 gives the hour alone, and 0 gives an empty text.
    const auto part = [](int count, const char* unit) {
        return count == 0 ? QString{} : str(count) + caravanText(unit);
    };
    return part(seconds / 3600, "jiaoyidetails2_7") + part(seconds / 60 % 60, "jiaoyidetails2_8") +
           part(seconds % 60, "jiaoyidetails2_9");
}

} // namespace

jiaoyiDetails2::jiaoyiDetails2() {
    ledger.add<Label>("quantityCaption",
        {.at = {28, 18}, .size = {116, 48}, .text = caravanText("setupQuantity"), .style = theme::heading});
    ledger.add<Picture>("rule", {.at = {20, 78}, .size = {500, 4}, .source = "divider"});
    yusuanNum.setColour(theme::yellow);
}

Label& jiaoyiDetails2::addFigure(const QString& name, const char* captionKey, int line) {
    const double y = 90 + line * 42;
    ledger.add<Label>(name + "Caption",
        {.at = {28, y}, .size = {116, 40}, .text = caravanText(captionKey), .style = theme::caption.sized(20)});
    return ledger.add<Label>(name, {.at = {156, y}, .size = {0, 40}, .style = theme::value.sized(22).bold()});
}

Button& jiaoyiDetails2::addOffer(const QString& name, double x, int factor, int price) {
    return poster.add<Button>(
        name, {.at = {x, 202}, .size = {150, 50}, .label = caravanText("setupTimes" + str(factor)), .onTap = [=, this] {
                   offerMultiplier(factor, price);
               }});
}

// Copies the vehicle and price into the quote, so a later pick has no effect here until this runs
// again.
void jiaoyiDetails2::anyData() {
    const auto& state = transportData::get();
    quote.vehicle = SelectCarInfo::get();
    quote.currPrice = state.startCityinfo.price;
    shuangbei.setVisible(state.isOwnHouse());
    sanbei.setVisible(state.isOwnHouse());
}

void jiaoyiDetails2::setdata(const Value& content) {
    // This also hides the panel, so `show` must follow it. It drops the previous destination's
    // multiplier before the new figures are written.
    clear();
    show();
    const Value city = content["citys"];
    quote.chushouPrice = city[0].toInt();
    quote.Distance = city[1].toInt();
    quote.lianmengAdd = city[5].toInt();
    // Starts from the largest load, which depends on the vehicle and price already being in the
    // quote.
    shuliangNum.setText(str(largestQuantity()));
    showValues();
}

void jiaoyiDetails2::clear() {
    for (Label* figure : {&chengbenNum, &yusuanNum, &jiacengNum, &shijianNum, &jiabeinum})
        figure->setText({});
    shuliangNum.setText({});
    // A purchase disables both offers, so they are opened again here for the next run.
    enableMultipliers(true);
    jiabeitype = none;
    hide();
}

int jiaoyiDetails2::largestQuantity() const {
    return quote.largestQuantity(transportData::get().paoshangMoeny);
}

void jiaoyiDetails2::onQuantityEdited() {
    // The upper bound is never below 0, as `std::clamp` requires. With room for 50, typing 80
    // leaves 50 in the box, while a number within range stays as typed.
    if (const int allowed = std::clamp(quantity(), 0, largestQuantity()); allowed != quantity())
        shuliangNum.setText(str(allowed));
    showValues();
}

void jiaoyiDetails2::onMost() {
    shuliangNum.setText(str(largestQuantity()));
    // Zero means that the purse doesn't cover the transport plus one unit, or that the vehicle has
    // no space.
    if (quantity() == 0)
        caravanNotice(transportData::get().isOwnHouse() ? "jiaoyidetails2_6" : "jiaoyidetails2_5");
    showValues();
}

void jiaoyiDetails2::showValues() {
    chengbenNum.setText(str(quote.chengben(quantity())));
    yusuanNum.setText(str(quote.income(quantity())));
    jiacengNum.setText(str(quote.allianceBonus(quantity())));
    shijianNum.setText(durationInWords(quote.tripSeconds()));
    // The extra profit stands 5 to the right of the income, whose width changes with its digits,
    // so it is placed after that text is set.
    jiabeinum.setX(yusuanNum.x() + yusuanNum.textSize().width() + 5);
    if (jiabeitype == doubled || jiabeitype == tripled)
        showExtraProfit(jiabeitype);
}

void jiaoyiDetails2::showExtraProfit(double incomes) {
    jiabeinum.setText("+" + str(quote.income(quantity()) * incomes));
}

// `btype` is the factor on the button, 2 or 3, and not a `Multiplier`, which counts the added
// incomes. Nothing is sent unless the player confirms.
void jiaoyiDetails2::offerMultiplier(int btype, int money) {
    const auto buy = [this, btype] {
        Ps_CToS::c2s_get_DoubleData(transportData::get().currfriendid, SelectCarInfo::get().sead_id, btype);
        // Disabled as soon as the request is out, so a second tap can't order another multiplier.
        enableMultipliers(false);
    };
    AlertShow::pop(caravanText("jiaoyidetails2_10") + str(money) + caravanText("jiaoyidetails2_11") + str(btype) +
                       caravanText("jiaoyidetails2_12"),
        {.sureLabel = caravanText("jiaoyidetails2_13"),
            .onSure = buy,
            .cancelLabel = caravanText("jiaoyidetails2_14"),
            .owner = this});
}

void jiaoyiDetails2::setshuangbeidata(const Value& content) {
    const Value result = content["addition_stat"];
    if (result.size() == 0)
        return caravanNotice("jiaoyidetails2_1");
    if (result[0] == -1) {
        // One was bought for this vehicle before.
        caravanNotice("jiaoyidetails2_2");
        enableMultipliers(false);
        // Here the reply's second entry gives the incomes to add.
        return showExtraProfit(result[1].toNumber());
    }
    jiabeitype = result[2].toInt();
    if (jiabeitype == doubled || jiabeitype == tripled) {
        caravanNotice(jiabeitype == doubled ? "jiaoyidetails2_3" : "jiaoyidetails2_4");
        showExtraProfit(jiabeitype);
    }
}

void jiaoyiDetails2::enableMultipliers(bool enabled) {
    shuangbei.setEnabled(enabled);
    sanbei.setEnabled(enabled);
}

} // namespace velbor
