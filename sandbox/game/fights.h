#pragma once

#include "sandbox/game/battle.h"
#include "sandbox/game/events.h"

// How any feature sends a player into a fight:
//
//     if (const auto result = fight(player, {.kind = FightEnded::arena, .opponent = foe.id, .defenders = armyOf(foe)}))
//         record(result->id, result->won);
namespace velbor::sandbox {

class World;

inline constexpr const char* noFormation = "请先派武将上阵。";

/// What a victory pays. The result window has room for three of copper and items.
struct Spoils {
    int copper = 0;
    /// For the role, and for each hero of the formation.
    int exp = 0;
    /// One of each; left behind when the bag is full.
    std::vector<int> items{};
};

struct Encounter {
    FightEnded::Kind kind = FightEnded::npc;
    /// Handed on in `FightEnded`.
    int opponent = 0;
    Army defenders{};
    /// 1 to 13.
    int background = 1;
    Spoils spoils{};
    /// Whether the client is made to play it.
    bool isShown = true;
};

struct FightResult {
    int id = 0;
    bool won = false;
    /// What was really paid.
    Spoils gained{};
};

/// Fights with the player's formation and mines, shows the fight, uses up the mines that went off, pays the spoils of
/// a victory and raises `FightEnded`. A player with nobody in the formation is told so, and there is no result.
std::optional<FightResult> fight(Player& player, const Encounter& encounter);

/// Shows a past fight, anyone's, once more. False when it is no longer kept.
bool replayFight(Player& viewer, int fightId);

/// Null when it is no longer kept.
const Battle* findBattle(World& world, int fightId);

/// The reply to a request for a round, from 1. A round that there is not has no actions.
Value describeRound(World& world, int fightId, int round);

} // namespace velbor::sandbox
