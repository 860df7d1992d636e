/*
 * Edits one of two texts in a single input; setType() picks which before the dialog is shown.
 */
#include "screens/group/info/change_content.h"

#include "net/requests/group.h"

namespace velbor {

ChangeContent::ChangeContent() : GroupPopUp({.size = {600, 374}}) {
    add<ButtonBigSizePublic>(
        "_change", {.at = {220, 298}, .label = groupText("ArmyGroupChange"), .onTap = [this] { send(); }});
}

void ChangeContent::setType(Kind type, const QString& content) {
    kind = type;
    const bool isIntroduction = kind == Kind::introduction;
    setTitle(groupText(isIntroduction ? "ArmyGroupString31" : "ArmyGroupString33"));
    _input.setText(content.isEmpty() ? groupText(isIntroduction ? "ArmyGroupString32" : "ArmyGroupString34") : content);
}

void ChangeContent::send() {
    // emplace() stores the text and returns it, so what is sent is exactly what sentText() later
    // gives for that kind, even after the input has been filled anew.
    if (kind == Kind::introduction)
        CToS::CToS_ChangeGroupDes(ownGroup().id, sentDes.emplace(_input.text()));
    else
        CToS::CToS_ChangeGroupAD(ownGroup().id, sentAd.emplace(_input.text()));
    close();
}

} // namespace velbor
