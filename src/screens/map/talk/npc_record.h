#pragma once

#include <QString>

#include <vector>

namespace velbor {

/// An NPC as the server opens it.
struct NpcRecord {
    int id = 0;
    QString name{};
    /// The id of the head picture.
    QString head{};
    std::vector<int> functions{};
    /// The team that an auto fight takes on.
    int fightTeamId = 0;
};

} // namespace velbor
