/*
 * A modal form that checks a typed name, sends the request for it and closes. Enter and the add
 * button share one path, on which a refused name leaves the form open with its text.
 */
#pragma once

#include "shell/bundle.h"
#include "stage/controls/text_input.h"
#include "widgets/window.h"

namespace velbor {

/// Asks for a player's name, and sends that player a friend request.
class AddFriend final : public Window {
public:
    AddFriend() : Window({.size = {440, 200}, .centred = true, .modal = true, .visible = false}) {}

    void open();

private:
    void submit();
    // Empties the field as well; a plain hide() from outside keeps the typed name.
    void dismiss();

    Bundle text{"FriendsDialog"};
    Label& caption = add<Label>("caption",
        {.at = {220, 28}, .text = text("FriendsDialog_ui1"), .style = theme::heading, .align = Align::centre});
    TextInput& _name =
        add<TextInput>("_name", {.at = {60, 70}, .size = {320, 44}, .maxChars = 10, .onEnter = [this] { submit(); }});
    Button& addBtn =
        add<Button>("addBtn", {.at = {84, 130}, .label = text("FriendsDialog_ui2"), .onTap = [this] { submit(); }});
    Button& cancelBtn = add<Button>(
        "cancelBtn", {.at = {236, 130}, .label = text("FriendsDialog_ui3"), .onTap = [this] { dismiss(); }});
};

} // namespace velbor
