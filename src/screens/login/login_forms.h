#pragma once

#include "stage/controls/tabs.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// The three forms of the login screen (DengLu: log in, ZhuCe: register), of which one shows at a time. The channel
/// vouches for the player, so the buttons that lead to the second and the third are hidden.
class DengLuAndZhuCeMC final : public ViewStack {
public:
    enum class Form { login, registration, alternateLogin };

    /// The player asks to log in, on whichever form.
    Signal<> changeDengLu;
    Signal<> communityAsked;

    DengLuAndZhuCeMC();

    void showForm(Form form) { setSelectedIndex(static_cast<int>(form)); }
    void setServerName(const QString& name) { _serverName->setText(name); }
    const QString& serverName() const { return _serverName->text(); }
    void clearInputs();
    /// While a login waits for its answer, the button says so. It still takes taps: each sends again.
    void setWaiting(bool isWaiting);

private:
    void buildLoginForm(Node& form);
    void buildRegistrationForm();
    void buildAlternateForm();
    void submitRegistration();
    void user_register_handler(const Value& content);

    Label* _serverName = nullptr;
    Button* _enterBtn = nullptr;
    TextInput* _inputName = nullptr;
    TextInput* _passWndInput = nullptr;
    TextInput* _inputName2 = nullptr;
    TextInput* _inputPassWord = nullptr;
    TextInput* _inputPassWord2 = nullptr;
    TextInput* _invite = nullptr;
    Owner keyboard;
};

} // namespace velbor
