#pragma once

#include "core/lifetime.h"
#include "core/value.h"

namespace velbor {

/// The role as it was at login. `RoleData` has the present values.
struct RoleBaseValues {
    int uid = 0;
    QString name{};
    int shape = 0;
    int level = 0;
    /// Merit and military rank.
    int ZG = 0;
    int JX = 0;
    /// Politics.
    int ZhenZhi = 0;
    /// The army group's name.
    QString JT{};
    /// Action points.
    int Xdl = 0;
    int XdlMax = 0;
    int TownID = 0;
    /// Leadership.
    int TongShuai = 0;
    int Exp = 0;
    int ExpMax = 0;
    /// Military skill.
    int JunShi = 0;
};

/// What the login and role-creation screens leave for the main screen.
struct UserInfo : PerLogin<UserInfo> {
    /// The role is new: the main screen shows the prologue (XuYan) once.
    bool isOpenXuYan = false;
    RoleBaseValues HeroMsgList;
};

/// Keeps what the server sent at login, and finishes the role's set-up.
struct LoggingData : PerLogin<LoggingData> {
    Value taskData;
    Value roleData;

    void getTaskData(const Value& content) { taskData = content; }
    /// Runs after `RoleData::init`, with the same content: fills `UserInfo::HeroMsgList` and the character record.
    void getRoleData(const Value& content);
};

} // namespace velbor
