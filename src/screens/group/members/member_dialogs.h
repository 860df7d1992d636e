/*
 * Declares two pop-ups whose controls are built by member initialisers. The order of the members
 * matters: `well` has to come before the controls that are added to it.
 */
#pragma once

#include "screens/group/common/group_layout.h"
#include "stage/controls/drop_down.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// Invites a player by name.
class InvitationDialog final : public GroupPopUp {
public:
    InvitationDialog();

private:
    void invite();
    void cancel() override;

    Picture& well = addWell(*this, {margin, top, 452, 128});
    TextInput& _name = well.add<TextInput>("_name", {.at = {132, 60}, .size = {296, 48}});
};

/// Hands the leadership to another member.
class DemiseDialog final : public GroupPopUp {
public:
    DemiseDialog();

    /// Offers a list of names.
    void getAllName(const Value& data);

private:
    // An index outside the list clears the choice.
    void choose(int index);
    void handOver();
    void cancel() override;

    // Holds the names in the order of the drop-down, so an index from there picks the same name
    // here.
    QStringList allName;
    // Empty while nobody is chosen, in which case `handOver` sends nothing.
    QString successor;
    Picture& well = addWell(*this, {margin, top, 512, 196});
    DropDown& _nameList = well.add<DropDown>(
        "_nameList", {.at = {256, 76}, .size = {232, 44}, .onSelect = [this](int index) { choose(index); }});
    Label& _name = well.add<Label>(
        "_name", {.at = {256, 132}, .size = {232, 44}, .style = theme::highlight.sized(22), .align = Align::centre});
};

} // namespace velbor
