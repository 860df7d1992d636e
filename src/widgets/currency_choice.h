#pragma once

#include "stage/node.h"
#include "widgets/currency.h"

#include <array>

namespace velbor {

/// The currencies that a purchase accepts, side by side in the middle of its width, with one of them chosen.
class CurrencyChoice final : public Node {
public:
    /// The room that one currency takes.
    static constexpr QSizeF optionSize{140, 44};
    /// Where a currency's tick and icon stand in its room, unless `placeBox` puts them elsewhere.
    static constexpr double tickX = 6;
    static constexpr double iconX = 42;

    struct Options {
        QPointF at{};
        QSizeF size{};
        std::vector<Currency> offered{Currency::gold, Currency::coupons};
        /// Called when the player taps a currency, also the one that is chosen already.
        std::function<void(Currency)> onChoose{};
        /// The names of the boxes for gold, coupons and copper.
        std::array<const char*, 3> names{"_pay0", "_pay1", "_pay2"};
        double scale = 1;
        bool visible = true;
    };

    explicit CurrencyChoice(const Options& options);

    /// Shows just these side by side, and chooses the first; of an empty list, none.
    void offer(const std::vector<Currency>& currencies);
    /// Stands the tick of a currency at `tick` and its icon, with its name after it, at `icon`, both from the row's
    /// left. The next `offer` lines the boxes up again.
    void placeBox(Currency currency, double tick, double icon);
    /// Changes only the choice: `onChoose` is not called.
    void choose(Currency currency);
    Currency chosen() const { return current; }

    /// The box of gold, coupons or copper.
    Node& boxOf(Currency currency) const { return *boxes.at(payCode(currency) - 1); }

private:
    Currency current = Currency::none;
    std::vector<Node*> boxes;
};

} // namespace velbor
