/*
 * Starts tip boxes hidden at double scale and shifts them away from the stage's right and lower
 * edges.
 */
#include "widgets/tips/tip_box.h"

#include "stage/stage.h"

namespace velbor {

ITips::ITips() {
    setScale(2);
    hide();
}

Markup ITips::textOf(const TipContent& content) {
    const auto* text = std::get_if<Markup>(&content);
    return text ? *text : Markup{};
}

double ITips::fittedLeft(double x, double across) const {
    const double drawn = across * scale();
    return x + drawn > Stage::width ? Stage::width - drawn - 25 : x;
}

double ITips::fittedTop(double y, double down, double ceiling) const {
    // A height of 100 draws as 200. With `ceiling` equal to `y`, a moved box ends 30 above `y`.
    const double drawn = down * scale();
    return y + drawn + 10 > Stage::height ? ceiling - drawn - 30 : y;
}

} // namespace velbor
