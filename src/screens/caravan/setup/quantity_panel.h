/*
 * Declares the quantity panel, whose widgets are built by the member initialisers in declaration
 * order. The ledger and poster must therefore stay above the figures and offers added to them, and
 * `yusuanNum` above `jiabeinum`, which copies its position. The constructor body only adds
 * decoration afterwards.
 */
#pragma once

#include "contracts/caravan_replies.h"
#include "screens/caravan/caravan_parts.h"
#include "screens/caravan/setup/trade_quote.h"
#include "stage/controls/button.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// The second half of the trade setup: how much to load, what that will bring, and the profit multipliers.
class jiaoyiDetails2 final : public Node, public ITradeQuantity {
public:
    jiaoyiDetails2();

    /// Takes over the selected vehicle and the start town's price.
    void anyData();
    void setdata(const Value& content) override;
    void setshuangbeidata(const Value& content) override;
    void clear();
    // The text box is the only place where the quantity is kept, so writing to it changes what all
    // the figures are calculated from.
    int quantity() const { return toInt(shuliangNum.text()); }

private:
    /// A bought multiplier, by how many incomes it adds.
    enum Multiplier { none = -1, doubled = 1, tripled = 2 };

    Label& addFigure(const QString& name, const char* captionKey, int line);
    Button& addOffer(const QString& name, double x, int factor, int price);
    int largestQuantity() const;
    void onQuantityEdited();
    void onMost();
    void showValues();
    void showExtraProfit(double incomes);
    void offerMultiplier(int btype, int money);
    void enableMultipliers(bool enabled);

    TradeQuote quote;
    // Remembered so that `showValues` can recalculate the extra profit when the quantity changes:
    // for an income of 950, `doubled` adds 950 and `tripled` adds 1900.
    int jiabeitype = none;

    Picture& ledger = add<Picture>("ledger", {.size = {540, 270}, .source = "panel"});
    TextInput& shuliangNum = ledger.add<TextInput>("shuliangNum",
        {.at = {150, 18}, .size = {200, 48}, .align = Align::centre, .onChange = [this] { onQuantityEdited(); }});
    Button& mostNum = ledger.add<Button>("mostNum",
        {.at = {364, 18}, .size = {130, 48}, .label = caravanText("setupMost"), .onTap = [this] { onMost(); }});
    Label& chengbenNum = addFigure("chengbenNum", "factCost", 0);
    Label& yusuanNum = addFigure("yusuanNum", "factIncome", 1);
    Label& jiacengNum = addFigure("jiacengNum", "factBonus", 2);
    Label& shijianNum = addFigure("shijianNum", "factTripTime", 3);
    Label& jiabeinum =
        ledger.add<Label>("jiabeinum", {.at = yusuanNum.pos(), .size = {0, 40}, .style = theme::good.sized(22).bold()});

    Picture& poster = add<Picture>("poster", {.at = {552, 0}, .source = "images/Transport/profit.png"});
    // The last two arguments are the factor and the price: doubling costs 5, tripling 20. The
    // factor also picks the label and goes out with the request.
    Button& shuangbei = addOffer("shuangbei", 22, 2, 5);
    Button& sanbei = addOffer("sanbei", 188, 3, 20);
};

} // namespace velbor
