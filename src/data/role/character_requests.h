#pragma once

#include "net/messages.h"

/// The requests of the older character protocol. Only role creation is still in use.
namespace velbor::GCharacter {

/// Creates the role, with figure code 1 to 6.
inline void create_character(const QString& username, int shape) {
    sendMessage(GUserCfg::MSG_CHARACTER_CREAT, Value::object({{"username", username}, {"shape", shape}}));
}

inline void get_items(int idx) {
    sendMessage(GUserCfg::MSG_NET_USER_ITEMS, Value::object({{"idx", idx}}));
}

/// Swaps the items at two positions.
inline void sway_item(const QString& pos1, const QString& pos2) {
    sendMessage(GUserCfg::MSG_NET_ADJUST_ITEMS_POS, Value::object({{"pos1", pos1}, {"pos2", pos2}}));
}

inline void use_pos_item(const QString& pos) {
    sendMessage(GUserCfg::MSG_NET_USE_POS_ITEMS, Value::object({{"pos", pos}}));
}

inline void get_equips() {
    sendMessage(GUserCfg::MSG_NET_USER_EQUIPS, nullptr);
}

// The server now reads the numbers of these four as requests about friends.

inline void get_skills() {
    sendMessage(GUserCfg::MSG_GET_SKILLS, nullptr);
}

inline void install_skill(int sid) {
    sendMessage(GUserCfg::MSG_INSTALL_SKILL, Value::object({{"sid", sid}}));
}

inline void uninstall_skill(int sid) {
    sendMessage(GUserCfg::MSG_UNINSTALL_SKILL, Value::object({{"sid", sid}}));
}

inline void get_install_skills() {
    sendMessage(GUserCfg::MSG_GET_INSTALL_SKILLS, nullptr);
}

} // namespace velbor::GCharacter
