/*
 * Keeps an icon and a figure side by side as one aligned group. Whatever changes the text or the
 * icon must end in arrange, since both places depend on the measured text and on whether the icon
 * shows.
 */
#include "widgets/price_tag.h"

#include "data/role/role_data.h"

namespace velbor {
namespace {

constexpr double gap = 5;

// The share of the free width that goes in front of the content.
double shareBefore(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

} // namespace

PriceTag::PriceTag(const Options& options)
    : currency(options.currency),
      align(options.align),
      icon(add<Picture>("icon", {.size = QSizeF{1.5, 1.5} * options.style.size, .source = iconOf(currency)})),
      figure(add<Label>("amount", {.style = options.style})) {
    place(options);
    if (options.amount)
        figure.setText(str(*options.amount));
    arrange();
}

void PriceTag::setAmount(qint64 amount) {
    figure.setText(str(amount));
    arrange();
}

void PriceTag::setPrice(Currency newCurrency, qint64 amount) {
    currency = newCurrency;
    icon.setSource(iconOf(currency));
    setAmount(amount);
}

void PriceTag::setIcon(const QString& path) {
    icon.setSource(path);
    arrange();
}

void PriceTag::followBalance() {
    auto& role = RoleData::get();
    // All three balances are bound, and the handler looks up the currency afresh, so the tag stays
    // right after setPrice changes it.
    for (const auto* balance : {&role.currYY, &role.currLJ, &role.currTB})
        balance->bind(*this, [this](int) { setAmount(balanceOf(currency)); });
}

void PriceTag::clear() {
    figure.setText({});
    arrange();
}

void PriceTag::arrange() {
    icon.setVisible(!figure.text().isEmpty() && !icon.source().isEmpty());
    const double lead = icon.isShown() ? icon.width() + gap : 0;
    // Without a size the width is 0 and the free space negative: an icon of 30, the gap of 5 and a
    // text of 40, centred, start at -37.5.
    const double left = (width() - lead - figure.textSize().width()) * shareBefore(align);
    const double middle = std::max(height(), icon.height()) / 2;
    icon.setPos(left, middle - icon.height() / 2);
    figure.setPos(left + lead, middle - figure.textSize().height() / 2);
}

} // namespace velbor
