/*
 * A form, hidden at first, that gathers a name and hands it to the callback given at construction.
 * Enter and the sure button go through the same confirming method, while cancel only hides the
 * form.
 */
#pragma once

#include "shell/bundle.h"
#include "stage/controls/button.h"
#include "stage/controls/text_input.h"
#include "stage/shapes.h"

namespace velbor {

/// Asks whom a private chat (siliao) is to be with.
class InputSiLiaoObject final : public Node {
public:
    using Chosen = std::function<void(const QString& name)>;

    explicit InputSiLiaoObject(Chosen chosen);

    void open();
    /// What was typed stays for the next opening.
    void hiderInputPlayer() { hide(); }

private:
    void onClickSure();

    // Called with the name just before the field is emptied and the form hidden.
    Chosen chosen;
    // Declared before the controls, since their initialisers already call it for their labels.
    Bundle text{"ChatUI"};
    Box& background = add<Box>("background", {.size = size(), .fillAlpha = 0.6});
    Label& caption = add<Label>(
        "caption", {.at = {200, 20}, .text = text("ChatUI_name"), .style = theme::heading, .align = Align::centre});
    TextInput& _inputName = add<TextInput>("_inputName",
        {.at = {40, 56}, .size = {320, 48}, .style = theme::value.sized(26), .align = Align::centre, .onEnter = [this] {
             onClickSure();
         }});
    Button& _sureBtn =
        add<Button>("_sureBtn", {.at = {64, 116}, .label = text("ChatUI_sure"), .onTap = [this] { onClickSure(); }});
    Button& _cancelBtn = add<Button>(
        "_cancelBtn", {.at = {216, 116}, .label = text("ChatUI_cancel"), .onTap = [this] { hiderInputPlayer(); }});
};

} // namespace velbor
