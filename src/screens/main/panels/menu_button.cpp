/*
 * Hides the button's own label and lays the caption over the lowest 24 units, as wide as the
 * button.
 */
#include "screens/main/panels/menu_button.h"

namespace velbor {
namespace {

constexpr double plaqueHeight = 24;

} // namespace

MenuButton::MenuButton(const Options& options) : Button(options), pictureName(options.skin) {
    label().hide();
    plaque.setY(height() - plaqueHeight);
    plaque.setSize({width(), plaqueHeight});
    plaque.setText(options.label);
}

} // namespace velbor
