/*
 * Puts up a modal panel with a question and two buttons. Both remove the panel, and one of them
 * then asks the phone to leave the app.
 */
#pragma once

#include "platform/device.h"
#include "shell/bundle.h"
#include "stage/controls/button.h"

namespace velbor {

/// Asks whether to leave the game.
class ExitConfirmation final : public Node {
public:
    // Positions below are in the unscaled grid; at 1.5 the panel covers 450 by 195.
    ExitConfirmation() : Node({.size = {300, 130}, .scale = 1.5}) {
        setTaps(Taps::solid);
        setModal(true);
    }

private:
    void exitApp() {
        // The panel goes first, so it does not linger if the app runs on after the request.
        remove();
        Device::get().phone->exitApp();
    }

    // Must stay above the widgets: members are initialised in order of declaration, and the
    // initialisers below already call `text`.
    Bundle text{"Launcher"};
    Picture& background = add<Picture>("background", {.size = size(), .source = "window"});
    Label& question = add<Label>("question", {.at = {20, 26},
                                                 .size = {260, 36},
                                                 .text = text("exitQuestion"),
                                                 .style = theme::title.sized(19),
                                                 .align = Align::centre});
    Button& sureBtn = add<Button>("sureBtn",
        {.at = {40, 74}, .size = {100, 34}, .label = text("exit"), .style = theme::button.sized(15), .onTap = [this] {
             exitApp();
         }});
    Button& cancelBtn = add<Button>("cancelBtn", {.at = {160, 74},
                                                     .size = {100, 34},
                                                     .label = text("stay"),
                                                     .skin = "bigBtnStyle",
                                                     .style = theme::button.sized(15),
                                                     .onTap = [this] { remove(); }});
};

} // namespace velbor
