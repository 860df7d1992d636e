#pragma once

namespace velbor {

class Value;

/// The login screen.
class ILogging {
public:
    virtual ~ILogging() = default;
    /// The server's answer to the login request.
    virtual void user_login_handler(const Value& content) = 0;
};

} // namespace velbor
