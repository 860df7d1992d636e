#pragma once

namespace velbor {

class Value;

/// The login screen.
class ILogging {
public:
    virtual ~ILogging() = default;
    /// The server's answer to the login request.
    virtual void user_login_handler(const Value& content) = 0;
    /// Series after series of attempts have failed. Before a login has let the player in, the login screen tells a
    /// player who waits for one and answers true; after, there is a session to lose, and it answers false.
    virtual bool serverUnreachable() = 0;
};

} // namespace velbor
