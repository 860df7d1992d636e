/*
 * Pairs a box picture with a label and flips the tick on a tap. Only a tap dispatches `changed`;
 * setChecked() called from code just swaps the picture.
 */
#include "stage/controls/check_box.h"

namespace velbor {
namespace {

constexpr double side = 44;

} // namespace

CheckBox::CheckBox(const Options& options)
    : radio(options.radio),
      box(add<Picture>("box", {.at = {7, 7}, .size = {30, 30}})),
      caption(
          add<Label>("label", {.at = {side, 0}, .size = {0, side}, .text = options.label, .style = options.style})) {
    place(options);
    setChecked(options.checked);
    changed.add(*this, options.onChange);
    onTap([this] {
        // A ticked radio button ignores further taps, so its group keeps a choice.
        if (radio && checked)
            return;
        setChecked(!checked);
        changed.dispatch(bool{checked});
    });
}

void CheckBox::setChecked(bool value) {
    checked = value;
    box.setSource(QString{radio ? "radio" : "checkBox"} + (checked ? "_selected" : ""));
}

QRectF CheckBox::area() const {
    // Without a size, the area follows the label: text 60 wide gives 104 by 44.
    return size().isEmpty() ? QRectF{0, 0, side + caption.textSize().width(), side} : Node::area();
}

QVariant CheckBox::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemEnabledHasChanged)
        setEffects(isEnabled() ? Effects{} : theme::greyedOut);
    return Node::itemChange(change, value);
}

} // namespace velbor
