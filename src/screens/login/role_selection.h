/*
 * Declares the role creation screen, whose controls are added by the members' own initializers, in
 * the order of declaration. The constructor's body then adds the six cards and picks the first;
 * init shows the screen and starts listening for keys and for the server's reply. The choice lives
 * in currentPerson and saveXingBie, which select alone changes, while the name lives only in the
 * text field.
 */
#pragma once

#include "screens/login/role_names.h"
#include "shell/bundle.h"
#include "shell/module.h"
#include "stage/controls/button.h"
#include "stage/controls/text_input.h"

namespace velbor {

class RoleFigureCard;

/// Role creation: the player picks one of six figures and a name.
class RoleSelection final : public Module {
public:
    RoleSelection();

    void init() override;

private:
    // Makes this the one lit card and takes over its shape, gender and story. The card has to be
    // one of `figures`, or none would be lit.
    void select(const RoleFigureCard& figure);
    // Replaces whatever the field holds with a random name for saveXingBie.
    void offerName();
    // Runs on each change of the field and tells the player when it had to shorten the name.
    void limitName();
    // Sends the request and returns; success or refusal is known only when getServerValiDataMsg
    // runs.
    void create();
    void onEnter();
    void getServerValiDataMsg(const Value& content);

    // Has to stay above the controls, because their initializers call it for captions and prompts.
    Bundle text{"RoleSelection"};
    /// The chosen figure's shape.
    int currentPerson = 1;
    /// The gender (XingBie) for which names are offered.
    Gender saveXingBie = Gender::male;
    /// The last Enter opened the alert about an empty name.
    bool _alert = false;
    // From left to right, as they stand on the screen. The cards are children of this node; the
    // pointers only serve to go through them.
    std::vector<RoleFigureCard*> figures;

    Picture& background = add<Picture>("background", {.source = "images/login/muster"});
    Label& heading = add<Label>("heading", {.at = {425, 22},
                                               .size = {400, 52},
                                               .text = text("Heading"),
                                               .style = theme::title.sized(32),
                                               .align = Align::centre});
    Label& story = add<Label>("story",
        {.at = {175, 458}, .size = {900, 40}, .style = theme::body.sized(22).outlined(), .align = Align::centre});
    Label& nameCaption = add<Label>("nameCaption", {.at = {230, 545},
                                                       .size = {110, 52},
                                                       .text = text("Name"),
                                                       .style = theme::heading.sized(24),
                                                       .align = Align::right});
    // maxChars counts characters, not weight: eight Chinese characters would pass it with a weight
    // of 16, so limitName does the finer cut.
    TextInput& _useNameInput = add<TextInput>("_useNameInput", {.at = {356, 545},
                                                                   .size = {280, 52},
                                                                   .prompt = text("NamePrompt"),
                                                                   .style = theme::value.sized(24),
                                                                   .align = Align::centre,
                                                                   .maxChars = heaviestRoleName,
                                                                   .allowed = "0-9a-zA-Z一-龥",
                                                                   .onChange = [this] { limitName(); }});
    Button& _roleBtn =
        add<Button>("_roleBtn", {.at = {646, 541}, .skin = "images/login/dice", .onTap = [this] { offerName(); }});
    // Goes straight to create, without the _alert step that Enter takes.
    Button& _makeRoleBtn = add<Button>("_makeRoleBtn", {.at = {760, 537},
                                                           .label = text("Create"),
                                                           .skin = "startBtn",
                                                           .style = theme::button.sized(28),
                                                           .onTap = [this] { create(); }});
};

} // namespace velbor
