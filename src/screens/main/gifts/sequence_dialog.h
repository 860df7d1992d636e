/*
 * A gift window with one text field, whose Enter key and button both run the same claim.
 */
#pragma once

#include "screens/main/gifts/gift_window.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// Sends a gift code to the server, and reports its verdict.
class SequenceDialog final : public GiftWindow {
public:
    SequenceDialog();

private:
    /// Claims (lingqu) the gift of the typed code.
    void lingqu();
    // Static, since it needs nothing of the dialog: the verdict alone picks the alert.
    static void handleResult(const Value& verdict);
    // Empties the field on closing, so lingqu has to read the code before it calls close.
    void closed() override { numberInput.setText({}); }

    Label& hint = add<Label>("hint",
        {.at = {236, 74}, .size = {340, 30}, .text = mainText("giftCodeHint"), .style = theme::caption.sized(20)});
    // Takes only digits and unaccented letters, 20 at most; an empty field is left for lingqu to
    // catch.
    TextInput& numberInput = add<TextInput>("numberInput", {.at = {236, 116},
                                                               .size = {340, 50},
                                                               .prompt = mainText("giftCodePrompt"),
                                                               .maxChars = 20,
                                                               .allowed = "0-9a-zA-Z",
                                                               .onEnter = [this] { lingqu(); }});
    Button& sengNumber = add<Button>("sengNumber",
        {.at = {326, 188}, .label = mainText("sequencedialog1"), .skin = "bigBtnStyle", .onTap = [this] { lingqu(); }});
};

} // namespace velbor
