#pragma once

#include "net/messages.h"

/// The requests that concern the account.
namespace velbor::GAccount {

inline void login(
    const QString& username, const QString& password, const QString& uid, const QString& key, int t = 0, int sid = 1) {
    sendMessage(GUserCfg::MSG_NET_USER_LOGIN,
        Value::object({{"usr", username}, {"pass", password}, {"uid", uid}, {"key", key}, {"t", t}, {"sid", sid}}));
}

/// The server takes no name with it: the content is null.
inline void logout(const QString& /*username*/) {
    sendMessage(GUserCfg::MSG_NET_USER_LOGOUT, nullptr);
}

inline void registerUser(const QString& username, const QString& password, const QString& email) {
    sendMessage(GUserCfg::MSG_NET_USER_REGISTER,
        Value::object({{"username", username}, {"password", password}, {"email", email}}));
}

} // namespace velbor::GAccount
