/*
 * Opens the name prompt with the keyboard ready; on confirmation it passes the typed name on, then
 * empties the field and hides.
 */
#include "screens/social/chat/private_target.h"

#include "shell/alert_show.h"

namespace velbor {

InputSiLiaoObject::InputSiLiaoObject(Chosen chosen)
    : Node({.at = {400, 170}, .size = {400, 180}, .visible = false}), chosen(std::move(chosen)) {
    setTaps(Taps::solid);
}

void InputSiLiaoObject::open() {
    show();
    _inputName.takeKeyboard();
}

void InputSiLiaoObject::onClickSure() {
    // Blanks alone count as no name: the form stays open.
    if (_inputName.text().trimmed().isEmpty())
        return AlertShow::info(text("ChatUI_AS37"));
    chosen(_inputName.text());
    _inputName.setText({});
    hiderInputPlayer();
}

} // namespace velbor
