/*
 * Runs two pop-ups for the group's members: one invites a player by typed name, the other hands
 * the group over to a name chosen from a list. Both send their request with the id of the player's
 * own group and close without waiting for an answer. The second passes every choice through one
 * method, which keeps the chosen name and the label that shows it in step.
 */
#include "screens/group/members/member_dialogs.h"

#include "data/role/role_data.h"
#include "net/requests/group.h"

namespace velbor {

InvitationDialog::InvitationDialog()
    : GroupPopUp({.size = {500, 276}, .title = "ArmyGroupInvite", .hasCloseButton = false}) {
    well.add<Picture>("picture", {.at = {20, 18}, .size = {92, 92}, .source = groupPicture("letter")});
    well.add<Label>("caption", {.at = {132, 18}, .size = {296, 34}, .text = groupText("InviteWhom")});
    addChoice("_sure", "ArmyGroupString11", [this] { invite(); });
}

void InvitationDialog::invite() {
    if (_name.text().isEmpty())
        return;
    // The name is read before the field is emptied, so the request carries what was typed.
    CToS::CToS_InviteToJoin(_name.text(), ownGroup().id);
    _name.setText({});
    close(AllGameSound::SURE);
}

void InvitationDialog::cancel() {
    _name.setText({});
    close(AllGameSound::CLOSE);
}

DemiseDialog::DemiseDialog() : GroupPopUp({.size = {560, 344}, .title = "ArmyGroupDemise"}) {
    well.add<Picture>("picture", {.at = {20, 80}, .size = {92, 92}, .source = groupPicture("seal")});
    well.add<Label>("warning",
        {.at = {20, 18}, .size = {472, 40}, .text = groupText("ArmyGroupString37"), .style = theme::warning});
    for (const auto& [key, y] : {std::pair{"ArmyGroupString38", _nameList.y()}, {"ArmyGroupString39", _name.y()}})
        well.add<Label>(
            "caption", {.at = {132, y}, .size = {120, 44}, .text = groupText(key), .style = theme::caption});
    addChoice("_sure", "ArmyGroupString11", [this] { handOver(); });
}

void DemiseDialog::getAllName(const Value& data) {
    allName.clear();
    for (const Value& name : data.items())
        allName += name.toString();
    _nameList.setItems(allName);
    // Preselects the first name. With an empty list this chooses nobody.
    choose(0);
}

void DemiseDialog::choose(int index) {
    // `value` gives an empty string for an index outside the list, so -1 clears the choice instead
    // of failing.
    successor = allName.value(index);
    _name.setText(successor);
}

void DemiseDialog::handOver() {
    if (successor.isEmpty())
        return;
    // Naming oneself only brings a notice: nothing is sent, and the dialog stays open for another
    // choice.
    if (successor == RoleData::get().name)
        return showGroupNotice("ArmyGroupString36");
    CToS::CToS_Demise(successor, ownGroup().id);
    cancel();
}

void DemiseDialog::cancel() {
    choose(-1);
    close();
}

} // namespace velbor
