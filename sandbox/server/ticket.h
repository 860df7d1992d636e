#pragma once

#include "sandbox/game/player.h"

namespace velbor::sandbox {

/// What the account server vouches for, and the game server checks.
struct Ticket {
    QString uid;
    QString sid;
    QString time;

    /// The key of a request to the account server, which the client works out itself.
    QString requestKey(const QString& salt) const;
    /// The key of a login, which the client is only handed.
    QString loginKey(const QString& salt) const;
    /// Nothing for a uid that is none of the three accounts.
    std::optional<Account> account() const;
};

/// The channel's session id that leads to an account: "sandbox-veteran".
QString sessionIdOf(Account account);
std::optional<Account> accountOfSession(const QString& sessionId);

} // namespace velbor::sandbox
