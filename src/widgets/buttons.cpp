/*
 * Gives the common buttons their looks: three of them replace the caller's skin with their own,
 * while PublicButton keeps it and recolours its label under the pointer.
 */
#include "widgets/buttons.h"

namespace velbor {
namespace {

Button::Options skinned(Button::Options options, const char* skin) {
    options.skin = skin;
    return options;
}

} // namespace

CloseBtn::CloseBtn(const Options& options) : Button(skinned(options, "NewCloseBtns")) {}

void CloseBtn::onClickClose() {
    if (Node* parent = parentNode())
        parent->hide();
}

HelpButton::HelpButton(const Options& options) : Button(skinned(options, "helpButton")) {}

ButtonBigSizePublic::ButtonBigSizePublic(const Options& options) : Button(skinned(options, "bigBtnStyle")) {}

PublicButton::PublicButton(const Options& options) : Button(options) {
    // The flag is read at each roll, so setting it later stops further changes but does not bring
    // back the resting colour.
    const auto recolour = [this](Rgb colour) {
        if (!isMouseOver)
            label().setColour(colour);
    };
    onRollOver([recolour] { recolour(0xA03602); }, [recolour] { recolour(0x561F0B); });
}

} // namespace velbor
