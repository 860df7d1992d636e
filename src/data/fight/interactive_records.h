#pragma once

#include "core/value.h"
#include "data/fight/fight_unit.h"

#include <vector>

namespace velbor {

/// The heading of an interactive fight.
struct FightInitInfo {
    QString playerName{};
    int playerShape = 0;
    /// Action points (xingdongli).
    int takeXDL = 0;
    /// Merit (zhangong).
    int zg = 0;
    int MaxXDL = 0;
    QString enemyName{};
    int enemyPic = 0;
    int round = 0;
    int time = 0;
    int bgId = 0;

    void init(const Value& data);
};

/// A status effect on a unit, with the values that it carries.
struct FightSkillStatus {
    int id = 0;
    /// Constitution (tizhi), agility (minjie) and intelligence.
    int tz = 0;
    int mj = 0;
    int inte = 0;
    int power = 0;
    int att = 0;
    int def = 0;
    int hp = 0;
    int sp = 0;
    int inn = 0;
    int out = 0;
    int sq = 0;
    /// True until the fight screen has shown the status.
    bool isNew = true;
    /// Set before the server reports the statuses again; one that stays dirty is no longer in force.
    bool dirty = false;
    /// 1 ends the status.
    int end = 0;

    /// Takes a report. Values that it does not name stay as they were, but for `end`.
    void init(int statusId, const Value& values);
};

struct FightSkill {
    int id = 0;
    int level = 0;

    /// Reads [skill id, level].
    void init(const Value& row);
};

/// A unit of an interactive fight.
struct FightHeroInfo : FightUnitInfo {
    /// The column and the row at which an enemy of the newbie guide's fight enters.
    int nr = 0;
    int nc = 0;
    int lvl = 0;
    int shape = 0;
    int exp = 0;
    int att = 0;
    int def = 0;
    int inn = 0;
    int out = 0;
    /// The cells that it can attack, as offsets from its own. The troop table has none, so only fixed units do.
    std::vector<QPoint> sight;
    std::vector<FightSkill> skills;
    int currSkillIndex = 0;
    std::vector<FightSkillStatus> skillStatus;
    /// Restored at the unit's next status update; the fight screen sets them back to 0.
    int healHP = 0;
    int healSQ = 0;
    /// The player who owns the unit.
    int oid = 0;

    void init(int unitId, const Value& values);
    /// Takes a status that the server reported; it is new only the first time.
    void getStatus(int statusId, const Value& values);
    /// Takes a status that the fight screen adds itself, and so has already shown.
    void addTempStatus(int statusId, const Value& values);
};

/// An item that can be used in an interactive fight.
struct FightItemInfo {
    /// Used on a hero, or by the player.
    static constexpr int TYPE_HERO = 1;
    static constexpr int TYPE_PLAYER = 2;

    int id = 0;
    QString name{};
    int pic = 0;
    int count = 0;
    int type = 0;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

/// A mine that can be laid in an interactive fight.
struct FightBombInfo {
    int id = 0;
    QString name{};
    int pic = 0;
    int count = 0;
    /// The cells that its blast reaches, as offsets from its own.
    std::vector<QPoint> range{};
    /// The picture of the laid mine.
    int fieldPic = 0;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

} // namespace velbor
