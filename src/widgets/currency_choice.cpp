/*
 * Builds a box for each currency once, and afterwards only shows, hides, moves and ticks these
 * boxes. Offering a list lines up its boxes and chooses the first. A tap makes the choice before
 * it calls the listener, which therefore already finds the new currency in `chosen()`.
 */
#include "widgets/currency_choice.h"

#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {
namespace {

// In the order of the pay codes, because `boxOf` looks for a box at its code less 1.
constexpr std::array allCurrencies{Currency::gold, Currency::coupons, Currency::copper};

class CurrencyBox final : public Node {
public:
    explicit CurrencyBox(Currency currency)
        : Node({.size = CurrencyChoice::optionSize}),
          icon(add<Picture>("icon", {.at = {0, 7}, .size = {30, 30}, .source = iconOf(currency)})),
          name(add<Label>("name", {.size = {60, height()}, .text = nameOf(currency), .style = theme::value})) {
        setIconX(CurrencyChoice::iconX);
    }

    void setTicked(bool ticked) { tick.setSource(ticked ? "radio_selected" : "radio"); }

    /// Moves the icon and the name behind it; the box grows to hold them.
    void setIconX(double x) {
        icon.setX(x);
        name.setX(x + nameGap);
        // With the icon at 42 the name ends at 42 + 35 + 60 = 137 and the box stays 140 wide; with
        // the icon at 56 it ends at 151, and the box grows to that.
        setSize({std::max(CurrencyChoice::optionSize.width(), name.x() + name.width()), height()});
    }

private:
    static constexpr double nameGap = 35;

    Picture& tick = add<Picture>("tick", {.at = {CurrencyChoice::tickX, 7}, .source = "radio"});
    Picture& icon;
    Label& name;
};

} // namespace

CurrencyChoice::CurrencyChoice(const Options& options) {
    place(options);
    for (const Currency currency : allCurrencies) {
        boxes.push_back(&add<CurrencyBox>(options.names[boxes.size()], currency));
        // The listener is copied into the handler, since the options need not outlive the
        // constructor.
        boxes.back()->onTap([this, currency, onChoose = options.onChoose] {
            choose(currency);
            if (onChoose)
                onChoose(currency);
        });
    }
    offer(options.offered);
}

void CurrencyChoice::offer(const std::vector<Currency>& currencies) {
    for (Node* box : boxes) {
        box->hide();
        static_cast<CurrencyBox*>(box)->setIconX(iconX);
    }
    // In a width of 420, two currencies stand at (420 - 280) / 2 = 70 and at 210. A row wider than
    // the node starts at 0.
    double x = std::max(0.0, (width() - optionSize.width() * std::ssize(currencies)) / 2);
    for (const Currency currency : currencies) {
        boxOf(currency).setX(x);
        boxOf(currency).show();
        x += optionSize.width();
    }
    choose(currencies.empty() ? Currency::none : currencies.front());
}

void CurrencyChoice::placeBox(Currency currency, double tick, double icon) {
    auto& box = static_cast<CurrencyBox&>(boxOf(currency));
    // A tick wanted at 100 puts the box at 100 - 6 = 94, and an icon wanted at 150 then stands 56
    // into it.
    box.setX(tick - tickX);
    box.setIconX(icon - box.x());
}

void CurrencyChoice::choose(Currency currency) {
    current = currency;
    for (const Currency each : allCurrencies)
        static_cast<CurrencyBox&>(boxOf(each)).setTicked(each == currency);
}

} // namespace velbor
