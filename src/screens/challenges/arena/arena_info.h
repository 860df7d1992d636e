#pragma once

#include "core/markup.h"
#include "core/value.h"
#include "shell/bundle.h"

// What the server says about the arena, and the words for it.
namespace velbor {

inline constexpr Bundle arenaText{"zujianArena"};
/// The arena's layout is drawn 1.3 times as large, so that its middle part fills the stage.
inline constexpr double arenaScale = 1.3;

struct ArenaContender {
    int id = 0;
    QString name{};
    int shape = 0;
    int level = 0;
    int rank = 0;
};

/// A past fight, with the ranks that both sides had after it.
struct ArenaRecord {
    int fightId = 0;
    QString attacker{};
    QString defender{};
    bool attackerWon = false;
    int attackerRank = 0;
    int defenderRank = 0;

    /// The log's line as that player reads it, with a link that reports the fight's id; empty for a bystander.
    Markup lineFor(const QString& playerName) const;
};

struct ArenaInfo {
    /// In seconds.
    int cooldown = 0;
    /// As in `ArenaData`.
    int fightTimes = 0;
    int addTimes = 0;
    int fightTimesEx = 0;
    /// The player is among them.
    std::vector<ArenaContender> contenders{};
    /// The newest first.
    std::vector<ArenaRecord> log{};

    static ArenaInfo from(const Value& content);
};

/// A military rank (junxian) with its stars; nothing for a rank that the table lacks.
std::optional<QString> starredJunXian(int jx);

} // namespace velbor
