#pragma once

#include "core/lifetime.h"

#include <QString>

#include <functional>

// What the shared dialogs and their openers tell each other.
namespace velbor {

/// What the speed-up dialog shortens.
enum class SpeedUpType {
    none = 0,
    HERO_SKILL = 1,
    HERO_TRAINING = 2,
    /// The upgrade of one of the role's work skills.
    PLAYER_SKILL = 3,
    /// A production buffer of the workshop.
    CAPACITY = 4,
    /// The army group's upgrade.
    GROUP = 5,
};

/// What a quick buy is for. From `FLUSH_HERO` on, each belongs to a kind of the use-item dialog.
enum class QuickBuyType {
    none = 0,
    WORKSHOP = 1,
    LEARNSKILL = 2,
    STRENGTHEN = 3,
    FLUSH_HERO = 4,
    ADD_DTASK = 5,
    FLUSH_DTASK = 6,
    COPY_BOOK = 7,
    HERO_UPBZ = 8,
};

/// What the use-item dialog spends an item on.
enum class UseBookType {
    none = 0,
    /// Refreshes the tavern's heroes.
    FLUSH_HERO = 1,
    /// One more daily task.
    DAILY_TASK = 2,
    /// Refreshes the daily tasks.
    DAILY_FLUSH = 3,
    /// A challenge of the hero copy or of the tower.
    ADD_COPY = 4,
    /// Raises a hero's troop kind (bingzhong) by one.
    HERO_UPBZ = 5,
};

struct UseBookParam {
    /// For `DAILY_FLUSH` the refresh type; for `ADD_COPY` 1 for the hero copy, anything else for the tower.
    int type = 0;
    /// The copy.
    int id = 0;
    /// For `HERO_UPBZ`: the hero and its present troop kind.
    int hid = 0;
    int bz = 0;
};

/// What the buy-capacity dialog enlarges.
enum class AddCapacityType { BACKPACK = 1, TRAINING = 2, HERO = 3, WORKSHOP = 4, SUPPLY = 5 };

/// The hero id that marks a skill as one of the role's work skills.
inline constexpr int noHero = -1;

/// The kinds of the consume-confirm dialog. While a kind's flag is set, its opener buys without asking.
struct SimpleBuyData : PerRun<SimpleBuyData> {
    enum Kind {
        TYPE_ARENA_TIMES = 1,
        /// Clears the arena's cooldown.
        TYPE_ARENA_ACC = 2,
        TYPE_TRANSPORT_ADDSPEED = 3,
        TYPE_TRANSPORT_BUYPARK = 4,
        TYPE_TRANSPORT_BUYCAR = 5,
        /// More caravan runs (paoshang).
        TYPE_ADDPS_NUM = 6,
    };

    bool flagArenaTimes = false;
    bool flagArenaAcc = false;
    bool flagaddSpeed = false;
    bool flagbuypark = false;
    bool flagbuycar = false;
    bool flagaddps = false;
};

/// What the caravan's kinds of the consume-confirm dialog send.
struct SimpleBuyOrder {
    /// The slot whose caravan is sped up, or for which a vehicle is bought.
    QString seat_id{};
    /// The slot that is bought.
    int parknum = 0;
    int carid = 0;
    int buytype = 0;
    /// Closes the vehicle list, once the purchase has gone out.
    std::function<void()> closeUi{};
};

} // namespace velbor
