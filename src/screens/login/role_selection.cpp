/*
 * Runs role creation from the choice of a figure to the entry into the game. select keeps the
 * shape and the gender in step with the lit card, and the gender decides which names are offered.
 * The button and the Enter key both lead to create, which checks the name and sends the request.
 * The reply comes back as a message to getServerValiDataMsg, which hides this screen and hands the
 * record to Logging.
 */
#include "screens/login/role_selection.h"

#include "data/role/character_requests.h"
#include "data/role/logging_data.h"
#include "screens/login/logging.h"
#include "screens/login/role_card.h"
#include "shell/alert_show.h"
#include "shell/login_end.h"
#include "shell/modules.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "widgets/chick_leach_string.h"

namespace velbor {
namespace {

constexpr int figureCount = 6;

// The flag of the reply.
constexpr int created = 1;
constexpr int refused = 100;

} // namespace

RoleSelection::RoleSelection() {
    background.setTaps(Taps::solid);
    for (int number = 1; number <= figureCount; ++number) {
        auto& figure = add<RoleFigureCard>("role" + str(number), number);
        // Cards are 186 wide and stand 200 apart, so figure 1 is at x 32 and figure 6 at 1032.
        figure.setPos(32 + 200 * (number - 1), 112);
        figure.onTap([this, &figure] { select(figure); });
        figures.push_back(&figure);
    }
    select(*figures.front());
    // The first figure is male and saveXingBie starts as male, so the select above sees no change
    // and offers no name. Without this call the field would start empty.
    offerName();
}

void RoleSelection::init() {
    show();
    playEffect(AllGameSound::OPEN);
    _useNameInput.takeKeyboard();
    onMessage(*this, GUserCfg::MSG_CHARACTER_CREAT, [this](const Value& content) { getServerValiDataMsg(content); });
    Stage::get().keyPressed.add(*this, [this](int key) {
        if (isVisible() && (key == Qt::Key_Return || key == Qt::Key_Enter))
            onEnter();
    });
}

void RoleSelection::select(const RoleFigureCard& figure) {
    currentPerson = figure.roleShape();
    // A new name is offered only when the gender changes. Going from shape 1 to shape 3 keeps what
    // the player has typed; going from 1 to 2 replaces it.
    if (std::exchange(saveXingBie, figure.gender()) != figure.gender())
        offerName();
    for (RoleFigureCard* each : figures)
        each->setChosen(each == &figure);
    story.setText(text("ShapeStory" + str(currentPerson)));
}

void RoleSelection::offerName() {
    Stage::get().clearFocus();
    _useNameInput.setText(CreatePlayerName::getPlayerName(saveXingBie));
}

void RoleSelection::limitName() {
    // Writing only when the cut changes something lets this settle: should setText report a change
    // in turn, the second pass finds the name light enough and stops.
    if (const QString name = cutToRoleName(_useNameInput.text()); name != _useNameInput.text()) {
        _useNameInput.setText(name);
        AlertShow::info(text("RoleSelectionString1"));
    }
}

void RoleSelection::create() {
    const QString name = _useNameInput.text();
    if (ChickLeachString::isHitMinGan(name))
        AlertShow::info(text("RoleSelectionString4"));
    else if (name.trimmed().isEmpty())
        AlertShow::pop(text("RoleSelectionString5"));
    else
        GCharacter::create_character(name, currentPerson);
}

void RoleSelection::onEnter() {
    // The Enter after the alert about an empty name only returns to the field and clears the flag.
    // With the name left empty, presses therefore alternate between alert and field.
    if (std::exchange(_alert, false)) {
        _useNameInput.takeKeyboard();
    } else if (!_useNameInput.text().trimmed().isEmpty()) {
        create();
    } else {
        AlertShow::pop(text("RoleSelectionString2"));
        _alert = true;
    }
}

void RoleSelection::getServerValiDataMsg(const Value& content) {
    // Hidden, the role is made: this answers a second tap on the button.
    if (!isShown())
        return;
    // A refusal leaves the screen open with its name and figure, so the player can change them and
    // send again.
    if (content["flag"] == refused)
        AlertShow::pop(text("RoleSelectionString3"));
    if (content["flag"] != created)
        return;
    // Hiding comes before entering, since the isShown check above relies on it to drop a further
    // reply.
    hide();
    auto* login = getDataByName<Logging>(ModuleDictionary::LOGGING);
    if (!login)
        return;
    // Set before the call below, so that it already holds while the game is being entered.
    UserInfo::get().isOpenXuYan = true;
    if (!login->OldRoleOrNewRole(content))
        // The role may be made or not: the next login tells, from the login screen.
        AlertShow::pop(text("RoleSelectionString6"), {.callback = [] { LoginEnd::get().requested.dispatch(); }});
}

} // namespace velbor
