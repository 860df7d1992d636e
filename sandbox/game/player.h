#pragma once

#include "core/value.h"
#include "sandbox/game/bag.h"
#include "sandbox/game/hero.h"
#include "sandbox/game/state_store.h"

#include <deque>

namespace velbor::sandbox {

class World;

/// Who plays a role: one of the three accounts, or nobody. An account's number is also its role's id.
enum class Account { invented = 0, newcomer = 1001, member = 1002, veteran = 1003 };

/// The kinds of the attribute push, message 85.
enum class Attribute {
    gold = 1,
    bag = 2,
    roleEquipment = 3,
    actionPoints = 4,
    productionBuffer = 5,
    level = 6,
    merit = 8,
    dailyTaskTimes = 9,
    coupons = 11,
    copper = 12,
    proficiency = 13,
    vipTime = 15,
    supply = 16,
    exp = 19,
    levelUp = 20,
    levelUpAfterFight = 21,
    stamina = 22,
    firstTopUp = 23,
};

struct Message {
    int id = 0;
    Value content;
};

/// A role, with what several features read and write. Change its figures through wealth.h, which tells the client;
/// what one feature alone needs belongs in `state<T>()`.
struct Player {
    /// A client hears some messages only once its main screen stands.
    enum class Phase { away, loading, playing };
    /// The numbers are those on the wire.
    enum FirstTopUp { notYet, rewardReady, rewardTaken };

    static constexpr int noGroup = -1;
    static constexpr int maxLevel = 100;
    static constexpr int maxStamina = 200;

    Player(World& world, int id, Account account) : world(world), id(id), account(account) {}
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Sends a message to this player's client, if there is one. Those that only the main screen handles wait for it.
    void send(int messageId, const Value& content = Value::object());
    /// Sends the attribute push {type, key: value}.
    void push(Attribute type, const char* key, const Value& value);
    /// Moves to another phase, sending or dropping what waited for the main screen.
    void enter(Phase next);
    Phase phase() const { return currentPhase; }

    /// This player's one `T`, made on first use: by `T(Player&)` if there is such a constructor.
    template <class T>
    T& state() {
        return store.get<T>(*this);
    }

    bool hasRole() const { return !name.isEmpty(); }
    int expForNextLevel() const { return 40 * level + 2 * level * level; }
    int vipSecondsLeft() const;

    /// Null when the player has no such hero.
    Hero* hero(int heroId);
    /// Takes the hero on under a new id.
    Hero& recruit(Hero recruit);
    /// The heroes that stand in a cell and are on duty.
    std::vector<Hero*> formation();
    /// How many heroes the military rank allows in the formation.
    int formationLimit() const;

    World& world;
    const int id;
    const Account account;
    /// Connected; for an invented player, pretending to be.
    bool online = false;

    QString name;
    int shape = 1;
    int level = 1;
    int exp = 0;
    int merit = 0;
    int rank = 0;
    int stamina = maxStamina;

    int gold = 0;
    int coupons = 0;
    int copper = 0;
    /// In the world's seconds.
    std::int64_t vipUntil = 0;
    FirstTopUp firstTopUp = notYet;

    int groupId = noGroup;
    QString groupName;

    /// 1 is the world map, 2 the home base, 3 to 14 the areas.
    int map = 2;
    int spot = 0;

    Bag bag{*this};
    std::deque<Hero> heroes;
    int heroSlots = 3;
    /// Bit p - 6 is set when formation cell p, 6 to 15, has been bought.
    unsigned boughtCells = 0;

private:
    Phase currentPhase = Phase::away;
    std::vector<Message> waiting;
    StateStore store;
};

} // namespace velbor::sandbox
