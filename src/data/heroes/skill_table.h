#pragma once

#include <span>

namespace velbor {

/// How a skill's clip shows on a unit.
enum SkillAniType {
    /// In place of the figure.
    SKILL_ANI_TYPE_REPLACE = 1,
    /// Over the figure, which meanwhile attacks or is hurt.
    SKILL_ANI_TYPE_ADD = 2,
};

struct SkillInfo {
    int id = 0;
    const char* name = "";
    /// The attacker's clip and the target's.
    const char* attack = "";
    SkillAniType atype = SKILL_ANI_TYPE_ADD;
    const char* def = "";
    SkillAniType dtype = SKILL_ANI_TYPE_ADD;
    const char* sound = "";
    /// The attack clip exists once for each troop kind, with the troop id after its name.
    bool multi = false;
    /// For a work skill, the role level that each of its levels takes.
    std::span<const int> lvlimit{};
};

struct FightStatusInfo {
    int id = 0;
    const char* name = "";
    const char* ani = "";
};

std::span<const SkillInfo> AllSkillData();
std::span<const FightStatusInfo> HeroFightStatus();

} // namespace velbor
