#pragma once

#include "core/timer.h"
#include "data/heroes/clip_exists.h"
#include "data/heroes/skill_table.h"

namespace velbor {

/// Looks skills and fight statuses up in the built-in table; an unknown one answers "" or 0.
class SkillData : public PerLogin<SkillData>, private Owner {
public:
    // The clip classes that stand in for a missing skill clip.
    static constexpr auto DefaultAtt = "DefaultAtt";
    static constexpr auto DefaultDef = "DefaultDef";

    /// Starts counting down the upgrades of work skills; called at login.
    void init() { skillTimer.start(); }

    static QString getNameById(int skillId);
    static int getIdByName(const QString& name);
    static QString getSkillPic(int skillId);
    static QString getSkillSound(int skillId);

    /// The name of the attacker's and of the target's clip class, or of the stand-in, which always plays over the
    /// figure.
    static QString getSkillAttackAni(int skillId, int troopId, const ClipExists& exists);
    static QString getSkillDefenseAni(int skillId, const ClipExists& exists);
    static SkillAniType getAttackType(int skillId, const ClipExists& exists);
    static SkillAniType getDefenseType(int skillId, const ClipExists& exists);

    // These three give -1 for anything but a work skill.
    static int getWSkillMaxLvl(int skillId);
    /// The role level that it takes to go on from that skill level; -1 when there is no further one.
    static int getWSkillNeed(int skillId, int level);
    /// The highest skill level that the role's level allows.
    static int getWorkSkillLimit(int skillId);

    static int getStatusIdByName(const QString& name);
    static QString getStatusName(int statusId);
    /// The name of the status's clip class; "" when it has none or the files lack it.
    static QString getStatusAni(int statusId, const ClipExists& exists);

private:
    static void countDownWorkSkills();

    Timer skillTimer{*this, 1s, countDownWorkSkills};
};

} // namespace velbor
