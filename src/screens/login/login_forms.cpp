/*
 * Builds the three forms and turns what the player does on them into signals, a registration
 * request or an alert. The enter buttons only dispatch changeDengLu; the login itself is left to
 * whoever listens. A registration is checked here first, sent through GAccount, and answered later
 * by a message that user_register_handler takes. The fields belong to their forms, while the
 * members are bare pointers to them, null until the build method of that form has run.
 */
#include "screens/login/login_forms.h"

#include "screens/login/account_requests.h"
#include "shell/alert_show.h"
#include "shell/bundle.h"
#include "shell/settings.h"
#include "stage/stage.h"
#include "widgets/window.h"

#include <QRegularExpression>

namespace velbor {
namespace {

constexpr Bundle text{"Logging"};

TextInput& addField(Node& form, const QString& name, QPointF at, const QString& promptKey, bool isSecret = false) {
    return form.add<TextInput>(name, {.at = at, .size = {320, 44}, .prompt = text(promptKey), .password = isSecret});
}

/// The key of the text that says what is wrong with a registration; "" when nothing is.
QString faultOf(const QString& name, const QString& password, const QString& repeated, const QString& invitation) {
    // The first check that fails decides the alert, so a name with a Chinese character is reported
    // as such whatever its length.
    if (name.contains(QRegularExpression{"[一-龥]"}))
        return "Logging6";
    // Spaces at the ends do not count: " abc " has length 3 and is refused, while lengths 4 and 16
    // both pass.
    if (const auto length = name.trimmed().size(); length < 4 || length > 16)
        return "Logging7";
    if (password != repeated)
        return "Logging8";
    if (invitation != Settings::get().invitationCode)
        return "Logging9";
    // Both passwords are equal by now, so testing one for being blank covers the other.
    return password.trimmed().isEmpty() ? "Logging10" : "";
}

} // namespace

// The forms are added in the order of Form's enumerators, because showForm turns an enumerator
// into an index: registration is 1 and has to be the second child.
DengLuAndZhuCeMC::DengLuAndZhuCeMC() {
    buildLoginForm(add<Node>("login"));
    buildRegistrationForm();
    buildAlternateForm();
    onMessage(*this, GUserCfg::MSG_NET_USER_REGISTER, [this](const Value& content) { user_register_handler(content); });
}

void DengLuAndZhuCeMC::buildLoginForm(Node& form) {
    form.add<Picture>("zonePlate", {.at = {485, 462}, .size = {280, 48}, .source = "shade"});
    form.add<Label>(
        "zoneCaption", {.at = {515, 462}, .size = {110, 48}, .text = text("zone"), .style = theme::caption.sized(20)});
    // The label's text is the class's only store of the server name: setServerName writes it and
    // serverName reads it back.
    _serverName = &form.add<Label>("_serverName",
        {.at = {625, 462}, .size = {110, 48}, .style = theme::highlight.sized(24).bold(), .align = Align::right});
    _enterBtn = &form.add<Button>("_enterBtn", {.at = {505, 520},
                                                   .label = text("enter"),
                                                   .skin = "startBtn",
                                                   .style = theme::button.sized(28),
                                                   .onTap = [this] { changeDengLu.dispatch(); }});
    form.add<Button>(
        "_tambershequBtn", {.at = {1090, 20}, .size = {140, 48}, .label = text("community"), .onTap = [this] {
                                communityAsked.dispatch();
                            }});

    // _inputName2 is still null when this lambda is made, as the registration form is built after
    // this one. The lambda captures `this` and reads the member at the tap, when the field exists.
    const auto openRegistration = [this] {
        showForm(Form::registration);
        _inputName2->takeKeyboard();
    };
    form.add<Button>(
        "_zhuceBtn", {.at = {790, 530}, .label = text("register"), .onTap = openRegistration, .visible = false});
    form.add<Button>("_changeLogBtn", {.at = {340, 530},
                                          .label = text("otherLogin"),
                                          .onTap = [this] { showForm(Form::alternateLogin); },
                                          .visible = false});
    _inputName = &addField(form, "_inputName", {465, 350}, "name");
    _passWndInput = &addField(form, "_passWndInput", {465, 404}, "password", true);
    // Though hidden, both fields have to exist: clearInputs and the key handler use them without a
    // null check.
    _inputName->hide();
    _passWndInput->hide();
}

void DengLuAndZhuCeMC::buildRegistrationForm() {
    auto& form = add<Window>("registration", {.at = {425, 250}, .size = {400, 366}, .title = text("register")});
    _inputName2 = &addField(form, "_inputName2", {40, 66}, "name");
    _inputPassWord = &addField(form, "_inputPassWord", {40, 120}, "password", true);
    _inputPassWord2 = &addField(form, "_inputPassWord2", {40, 174}, "passwordAgain", true);
    _invite = &addField(form, "_invite", {40, 228}, "invitation");
    form.add<ButtonBigSizePublic>("_zhuceBtn2",
        {.at = {40, 288}, .size = {150, 52}, .label = text("submit"), .onTap = [this] { submitRegistration(); }});
    form.add<Button>("cancelBtns",
        {.at = {210, 288}, .size = {150, 52}, .label = text("back"), .onTap = [this] { showForm(Form::login); }});
}

void DengLuAndZhuCeMC::buildAlternateForm() {
    auto& form = add<Window>(
        "alternateLogin", {.at = {425, 380}, .size = {400, 204}, .title = text("otherLogin"), .onClose = [this] {
                               showForm(Form::login);
                           }});
    addField(form, "_inputName2", {40, 66}, "name");
    // The signal carries no value, so a listener cannot tell this button from the one on the login
    // form.
    form.add<ButtonBigSizePublic>(
        "_enterBtn2", {.at = {120, 126}, .label = text("enter"), .onTap = [this] { changeDengLu.dispatch(); }});
}

// Empties the login form's two fields only; what was typed into the other forms stays.
void DengLuAndZhuCeMC::clearInputs() {
    _inputName->setText({});
    _passWndInput->setText({});
}

void DengLuAndZhuCeMC::setWaiting(bool isWaiting) {
    _enterBtn->setLabel(text(isWaiting ? "waiting" : "enter"));
}

void DengLuAndZhuCeMC::submitRegistration() {
    const QString fault =
        faultOf(_inputName2->text(), _inputPassWord->text(), _inputPassWord2->text(), _invite->text());
    if (fault.isEmpty())
        GAccount::registerUser(_inputName2->text(), _inputPassWord->text(), {});
    else
        AlertShow::pop(text(fault));
}

// An answer of 1 means success. Any other value only pops its alert and leaves the registration
// form showing, so the player can correct the entries and submit again.
void DengLuAndZhuCeMC::user_register_handler(const Value& content) {
    const bool isRegistered = content == 1;
    AlertShow::pop(text(isRegistered ? "Logging4" : "Logging5"));
    if (!isRegistered)
        return;
    showForm(Form::login);
    _inputName->takeKeyboard();
    // Each successful registration comes through here. Without dropping the former listener, a
    // second one would be added and a single Enter would dispatch changeDengLu twice. The separate
    // owner keeps the message subscription, which is tied to `*this`, out of this.
    keyboard.dropCallbacks();
    Stage::get().keyPressed.add(keyboard, [this](int key) {
        // The listener sits on the stage and outlives the moment when the forms are hidden, so it
        // has to check for itself that they show.
        if (!isVisible())
            return;
        // From the name Tab goes to the password; from anywhere else it goes to the name.
        if (key == Qt::Key_Tab)
            (_inputName->hasKeyboard() ? _passWndInput : _inputName)->takeKeyboard();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            changeDengLu.dispatch();
    });
}

} // namespace velbor
