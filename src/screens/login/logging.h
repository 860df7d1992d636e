#pragma once

#include "contracts/login.h"
#include "core/timer.h"
#include "shell/module.h"

namespace velbor {

class DengLuAndZhuCeMC;
struct KelvoGameEvent;

/// The login screen: sends the launcher's ticket to the game server, and leads from the answer into the game.
class Logging final : public Module, public ILogging {
public:
    Logging();

    void init() override;
    void user_login_handler(const Value& content) override;
    bool serverUnreachable() override;

    /// Enters the game with the record of an existing or a new role: spreadsheets, pictures, and the first screens.
    /// A record that holds no role to enter with enters nothing, and answers false.
    bool OldRoleOrNewRole(const Value& record);
    /// A login has ended: comes back to the front, ready for the next.
    void startOver();

private:
    void takeTicket(const KelvoGameEvent& event);
    void logIn();
    void unanswered();
    void giveUpWaiting(const QString& word);
    void stopWaiting();
    void loadPictures();
    void loadFirstScreens();

    Node& uiCom;
    DengLuAndZhuCeMC& denglu;
    bool haveLoggedIn = false;
    /// The logins sent and not yet answered. A login reply that none of them asked for is not taken.
    int loginsAsked = 0;
    /// A login unanswered for as long as the connection waits for a heartbeat's answer gets a word.
    Timer replyWait;
    /// Owns the waits on the way into the game.
    Owner road;
};

} // namespace velbor
