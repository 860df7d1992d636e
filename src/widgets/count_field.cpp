/*
 * Keeps one number in step in three places: the member `current`, the text field and the number
 * that SimpleMouseDownClass shares. The step buttons, typing and `reset` all go through
 * `setCount`, which limits the value before it is stored and then calls the listener, even when
 * the count has not changed.
 */
#include "widgets/count_field.h"

#include "stage/controls/button.h"
#include "widgets/simple_mouse_down_class.h"

namespace velbor {
namespace {

constexpr int largestCount = 99;

} // namespace

CountField::CountField(const Options& options)
    : Node({.size = fieldSize}),
      limit(options.limit),
      onChange(options.onChange),
      input(add<TextInput>(options.names.field, {.at = {96, 0},
                                                    .size = {72, 44},
                                                    .text = str(current),
                                                    .align = Align::centre,
                                                    .maxChars = options.digits,
                                                    .allowed = "0-9",
                                                    .onChange = [this] { takeTyped(); }})) {
    // The target is a function, so that it is worked out at the tap from the count of that moment.
    // It may lie outside the range, as `setCount` clamps it.
    const auto addStep = [this](const char* name, double x, const char* skin, std::function<int()> target) {
        if (name)
            add<Button>(name, {.at = {x, 0}, .skin = skin, .onTap = [this, target] { setCount(target()); }});
    };
    addStep(options.names.toOne, 0, "arrowFirst", [] { return 1; });
    addStep(options.names.less, 47, "minus", [this] { return current - 1; });
    addStep(options.names.more, 173, "plus", [this] { return current + 1; });
    // Under a limit of 20 this asks for 99 and gets min(99, 20, 99) = 20.
    addStep(options.names.toLimit, 220, "arrowLast", [] { return largestCount; });
    if (!options.typable)
        input.setTaps(Taps::none);
    place(options);
}

void CountField::setCount(int count) {
    // The outer max has the last word, so a limit of 0 still gives 1.
    current = std::max(1, std::min({count, limit, largestCount}));
    if (input.text() != str(current))
        input.setText(str(current));
    SimpleMouseDownClass::getLastNumber() = current;
    if (onChange)
        onChange(current);
}

void CountField::takeTyped() {
    // Read first, because `setCount` writes a number back into the field.
    const bool wasEmptied = input.text().isEmpty();
    setCount(toInt(input.text()));
    // The 1 that fills an emptied field gives way to the next digit, or 5 could never be typed, only 15.
    if (wasEmptied)
        input.selectAll();
}

void CountField::takeKeyboard() {
    input.takeKeyboard();
    input.selectAll();
}

void CountField::reset(int newLimit) {
    limit = newLimit;
    setCount(1);
}

} // namespace velbor
