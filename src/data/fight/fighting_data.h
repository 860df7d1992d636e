#pragma once

#include "core/lifetime.h"
#include "data/fight/fight_playback.h"
#include "data/fight/fight_teams.h"
#include "data/fight/hero_roster.h"
#include "data/fight/interactive_fight.h"

namespace velbor {

/// The fight that is being prepared or shown. Each base is one subject; what stands here is what screens hand to
/// each other around a fight. Nothing is cleared when a fight ends.
struct FightingData : PerLogin<FightingData>, HeroRoster, FightPlayback, FightTeams, InteractiveFight {
    static constexpr int TYPE_SOLO = 1;
    static constexpr int TYPE_TEAM = 2;
    static constexpr int TYPE_GROUP = 3;

    int fightType = 0;
    /// The NPC team that the auto-fight dialog takes on.
    int FightTeamID = 0;
    QString currFightName;
    /// The role's shape, and the experience that it gained last.
    int roleImg = 0;
    int roleEx = 0;

    // The screen that starts a fight sets these, and the one that shows its end clears them.

    /// 1 for a challenge in the arena.
    int ArenaFight = 0;
    /// 1 for a fight replayed from the arena's log.
    int LinkFight = 0;
    /// 1 when the fight completed a hero's copy.
    int FightHeroCopyState = 0;
    /// A level-up waits to be celebrated.
    bool showUpgradeAfterFight = false;

    enum class Origin { ordinary, arena, arenaLog };
    /// Sets `ArenaFight` and `LinkFight` afresh. Every request for a fight does, so that a refused one leaves no mark.
    void expectFight(Origin origin = Origin::ordinary) {
        ArenaFight = origin == Origin::arena;
        LinkFight = origin == Origin::arenaLog;
    }

    /// Stores the formation from {heros} and opens the set-army screen.
    void ProcessPreData(const Value& data);
};

} // namespace velbor
