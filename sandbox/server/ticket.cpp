/*
 * Ties the fixed accounts to their session ids and derives a ticket's two keys from its fields and
 * the salt.
 */
#include "sandbox/server/ticket.h"

#include "core/text.h"

namespace velbor::sandbox {
namespace {

constexpr std::pair<Account, const char*> sessionIds[] = {{Account::newcomer, "sandbox-newcomer"},
    {Account::member, "sandbox-member"}, {Account::veteran, "sandbox-veteran"}};

} // namespace

QString Ticket::requestKey(const QString& salt) const {
    // The order of the parts matters: uid "2", sid "1" and time "50" give "2150" followed by the
    // salt, and whoever checks the key must join them alike.
    return md5(uid + sid + time + salt);
}

QString Ticket::loginKey(const QString& salt) const {
    return md5("login" + requestKey(salt));
}

// The uid is compared as text, so "01" does not match account number 1.
std::optional<Account> Ticket::account() const {
    for (const auto& [account, sessionId] : sessionIds)
        if (uid == str(static_cast<int>(account)))
            return account;
    return std::nullopt;
}

QString sessionIdOf(Account account) {
    for (const auto& [candidate, sessionId] : sessionIds)
        if (candidate == account)
            return sessionId;
    return {};
}

std::optional<Account> accountOfSession(const QString& sessionId) {
    for (const auto& [account, candidate] : sessionIds)
        if (sessionId == candidate)
            return account;
    return std::nullopt;
}

} // namespace velbor::sandbox
