/*
 * Declares the amount prompt as a base class that owns the field, its limit and the callback, with
 * two final subclasses that supply the texts and the money drawn on.
 */
#pragma once

#include "screens/caravan/caravan_parts.h"
#include "stage/controls/text_input.h"
#include "widgets/window.h"

namespace velbor {

/// Asks how much copper to move into the trade purse, or out of it.
class PurseWindow : public Window {
public:
    using Send = std::function<void(int amount)>;

    // Back to the "0" that the field starts with, which onSure() does not send.
    void initVar() { _input.setText("0"); }

protected:
    /// `source` is the money that the amount is taken from.
    PurseWindow(const char* titleKey, const char* sourceKey, const Observable<int>& source, Send send);

private:
    void onSure();
    void onCancel();

    // Held by reference, so the limit follows the money as it changes. The observable must outlive
    // the window.
    const Observable<int>& source;
    Send send;

    // Must stay declared before _input, whose initialiser adds the field to it.
    Picture& well = add<Picture>("well", {.at = {margin, top + 4}, .size = {492, 140}, .source = "panel"});
    // Nine digits at most, so the largest entry, 999999999, still fits an int.
    TextInput& _input = well.add<TextInput>("_input", {.at = {150, 70},
                                                          .size = {206, 48},
                                                          .text = "0",
                                                          .align = Align::centre,
                                                          .maxChars = 9,
                                                          .allowed = "0-9",
                                                          .onChange = [this] {
                                                              // With 250 at hand, typing 900 becomes 250.
                                                              if (toInt(_input.text()) >= source)
                                                                  _input.setText(str(source.value()));
                                                          }});
};

class GetInMoneyUICom final : public PurseWindow {
public:
    explicit GetInMoneyUICom(Send send);
};

class GetOutMoneyUICom final : public PurseWindow {
public:
    explicit GetOutMoneyUICom(Send send);
};

} // namespace velbor
