#pragma once

#include "stage/label.h"
#include "stage/picture.h"
#include "widgets/currency.h"

namespace velbor {

/// An amount of money behind its currency's icon. Like a label without a width, it is as wide as what it shows and
/// `at` is its left end, middle or right end as it is aligned; with a `size` it is aligned within that.
class PriceTag final : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        Currency currency = Currency::copper;
        /// Without one it starts out empty.
        std::optional<qint64> amount{};
        /// The icon, and so the tag's height, is one and a half times the text's size.
        TextStyle style = theme::highlight.sized(20);
        Align align = Align::left;
        double scale = 1;
        bool visible = true;
    };

    PriceTag() : PriceTag(Options{}) {}
    explicit PriceTag(const Options& options);

    void setAmount(qint64 amount);
    void setPrice(Currency currency, qint64 amount);
    /// Shows another icon, such as "images/icons/merit.png".
    void setIcon(const QString& path);
    /// Shows what the role holds of its currency, now and whenever that changes.
    void followBalance();
    void clear();

private:
    void arrange();

    Currency currency;
    Align align;
    Picture& icon;
    Label& figure;
};

} // namespace velbor
