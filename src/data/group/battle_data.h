#pragma once

#include "core/lifetime.h"

#include <QString>

#include <map>

namespace velbor {

/// The battles that a group's teams can fight, which its log quotes by name.
struct BattleData : PerLogin<BattleData> {
    struct Battle {
        int id = 0;
        QString name;
        /// Its history.
        QString des;
    };

    std::map<int, Battle> GroupBattleData;

    void init();
    /// "" for an unknown battle.
    QString getBattleName(int bid) const;
};

} // namespace velbor
