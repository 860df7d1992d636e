#pragma once

#include "data/role/role_data.h"

namespace velbor {

/// What caravan trade shares with the other screens.
struct transportData : PerLogin<transportData> {
    /// The player whose trade house is shown: at first the role itself.
    int currfriendid = RoleData::get().id;
    /// Set before another house is asked for.
    bool changuser = false;
};

/// How far the newbie guide has led the player through caravan trade (jiaoyi).
struct SetUserNote : PerLogin<SetUserNote> {
    /// 1 once a trade has been started, 2 once its income has been collected.
    int jiaoyiStep = 0;
    /// 1 once the guided speed-up has been confirmed, after which the income can be collected (lingqu).
    int jiaoyiLingQu = 0;
};

} // namespace velbor
