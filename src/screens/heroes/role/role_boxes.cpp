/*
 * Builds the controls of two boxes, one about taking off equipment and one for a new name. The
 * buttons are public references, so the owner of a box wires them, as RoleInfoDialog::OpenGaiMing
 * does with the close button.
 */
#include "screens/heroes/role/role_boxes.h"

#include "screens/heroes/role/rank_widgets.h"

namespace velbor {

// Members initialise in the order of their declaration, so ground is added before both buttons.
SureCutEquipUICom::SureCutEquipUICom()
    : _sureCutBtn(add<Button>("_sureCutBtn", {.at = {16, 16}, .size = {140, 44}, .label = roleText("unequip")})),
      _cancelCut(add<Button>("_cancelCut", {.at = {16, 72}, .size = {140, 44}, .label = roleText("keepEquipped")})) {}

ChangeNameUICom::ChangeNameUICom()
    : _sureBtn(add<PublicButton>("_sureBtn", {.at = {60, 144}, .label = roleText("confirmName")})),
      kuaisuBuyBtn(add<Button>("kuaisuBuyBtn", {.at = {220, 144},
                                                   .size = {120, 44},
                                                   .label = roleText("quickBuy"),
                                                   .skin = "",
                                                   .style = theme::good.underlined()})) {
    add<Label>("heading", {.at = {40, 14}, .size = {280, 44}, .text = roleText("rename"), .style = theme::heading});
}

} // namespace velbor
