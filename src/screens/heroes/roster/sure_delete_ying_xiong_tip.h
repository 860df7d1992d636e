/*
 * Builds a small confirmation box with the hero's name over the question, and reports only a yes.
 * Confirming runs the caller's onSure after the box has been taken down; cancelling just takes it
 * down, so a caller learns nothing of a refusal. The box knows no hero id: whatever onSure needs
 * to dismiss the right hero must be captured by the caller when it opens the box.
 */
#pragma once

#include "screens/heroes/parts/hero_texts.h"
#include "widgets/window.h"

namespace velbor {

/// Asks whether a hero (yingxiong) is really to be dismissed. Either answer removes it; it blocks nothing meanwhile.
class SureDeleteYingXiongTip final : public Window {
public:
    SureDeleteYingXiongTip(const QString& name, Rgb colour, Action onSure)
        : Window({.size = {440, 270}, .title = heroText("dismissTitle")}) {
        Node& well = add<Picture>("well", {.at = {margin, top}, .size = {392, 120}, .source = "panel"});
        well.add<Label>("_yxName", {.at = {16, 12},
                                       .size = {360, 40},
                                       .text = name,
                                       .style = theme::title.coloured(colour),
                                       .align = Align::centre});
        well.add<Label>("question", {.at = {16, 58},
                                        .size = {360, 54},
                                        .text = heroText("dismissQuestion"),
                                        .align = Align::centre,
                                        .wrap = true});
        // The box goes first, so anything onSure opens does not share the screen with it.
        add<ButtonBigSizePublic>("_sureBtn", {.at = {48, 194}, .label = heroText("confirm"), .onTap = [this, onSure] {
                                                  remove();
                                                  onSure();
                                              }});
        add<PublicButton>("_cancelBtn",
            {.at = {232, 194}, .size = {160, 52}, .label = heroText("cancel"), .onTap = [this] { remove(); }});
    }
};

} // namespace velbor
