#pragma once

#include "core/value.h"
#include "sandbox/game/wealth.h"

// What happens to a player, for features to hear of without knowing each other: `world.when<LevelReached>(...)` and
// `world.raise(player, LevelReached{5})`. Any struct can be an event; those that several features need stand here.
namespace velbor::sandbox {

/// A new role has its name and its starting kit; the reply has not gone out yet.
struct RoleCreated {};

/// The login record is being put together: add members to it, or to its "att".
struct LoginRecord {
    Value& record;
    Value& att;
};

/// The login record has gone out. Only the client's receivers listen so far; its screens are still loading.
struct LoggedIn {};

/// The client's main screen stands and hears everything. Raised once a login.
struct MainScreenReady {};

/// `player.online` has changed.
struct PresenceChanged {};

/// Raised for every level on the way up.
struct LevelReached {
    int level = 0;
};

struct ItemGained {
    Stack items;
};

struct Paid {
    Price price;
};

struct ToppedUp {
    int gold = 0;
};

// The rest are raised by features.

/// A function button of an NPC's talk window was tapped.
struct NpcFunctionChosen {
    int npc = 0;
    int function = 0;
};

struct FightEnded {
    enum Kind { npc, heroCopy, tower, arena, cityWar };

    Kind kind = npc;
    bool won = false;
    /// The fight team, or the id of the player who was fought.
    int opponent = 0;
};

/// Something that tasks and the daily activity count.
struct DeedDone {
    enum Kind {
        heroRecruited,
        heroTrained,
        pieceWorn,
        pieceStrengthened,
        mineAssembled,
        mineRefined,
        itemBought,
        promoted,
        donated,
        caravanArrived,
        dailyTaskDone,
        friendAdded,
        chatted,
    };

    Kind kind = heroRecruited;
    int count = 1;
};

} // namespace velbor::sandbox
