/*
 * Checks the skill and status tables and the choice of animation, which depends on a caller's test
 * for existing clips. The limits of work skills come from the level in the shared RoleData, and
 * upgrades run in WorkshopData on a countdown that SkillData's init starts.
 */
#include "data/heroes/skill_data.h"

#include "data/items/workshop_data.h"
#include "data/role/role_data.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

const ClipExists anyClip = [](const QString&) { return true; };
const ClipExists noClip = [](const QString&) { return false; };

TEST(SkillData, EveryNameLeadsBackToItsId) {
    // This holds only while names are unique: with two entries of one name, the lookup could
    // return just one of their ids.
    for (const SkillInfo& skill : AllSkillData())
        EXPECT_EQ(SkillData::getIdByName(SkillData::getNameById(skill.id)), skill.id);
    for (const FightStatusInfo& status : HeroFightStatus())
        EXPECT_EQ(SkillData::getStatusIdByName(SkillData::getStatusName(status.id)), status.id);
    EXPECT_EQ(SkillData::getNameById(99999), "");
    EXPECT_EQ(SkillData::getIdByName(""), 0);
}

TEST(SkillData, AMissingClipGivesWayToAStandInOverTheFigure) {
    EXPECT_EQ(SkillData::getSkillAttackAni(41102, 3, anyClip), "badaozhan");
    EXPECT_EQ(SkillData::getAttackType(41102, anyClip), SKILL_ANI_TYPE_REPLACE);
    EXPECT_EQ(SkillData::getSkillDefenseAni(41102, anyClip), "DefJY");

    EXPECT_EQ(SkillData::getSkillAttackAni(41102, 3, noClip), "DefaultAtt");
    EXPECT_EQ(SkillData::getAttackType(41102, noClip), SKILL_ANI_TYPE_ADD);
    EXPECT_EQ(SkillData::getSkillDefenseAni(41120, anyClip), "DefaultDef");

    EXPECT_EQ(SkillData::getStatusAni(85001, anyClip), "StatusXY");
    EXPECT_EQ(SkillData::getStatusAni(85001, noClip), "");
}

TEST(SkillData, TheRolesLevelLimitsWorkSkills) {
    // A limit of 0 means a work skill the role can't raise yet, whereas -1 means that the id isn't
    // a work skill at all.
    for (const auto& [skill, roleLevel, limit] :
        {std::array{49000, 12, 3}, {49000, 15, 4}, {49001, 30, 0}, {49001, 70, 5}, {41100, 70, -1}}) {
        RoleData::get().currentLevel = roleLevel;
        EXPECT_EQ(SkillData::getWorkSkillLimit(skill), limit) << skill << " at " << roleLevel;
    }
    EXPECT_EQ(SkillData::getWSkillMaxLvl(49002), 2);
    EXPECT_EQ(SkillData::getWSkillMaxLvl(41100), -1);
    EXPECT_EQ(SkillData::getWSkillNeed(49000, 9), 45);
    // Past the last level there is no requirement, which is again told by -1.
    EXPECT_EQ(SkillData::getWSkillNeed(49000, 10), -1);
}

TEST(SkillData, AnUpgradeCountsDownFromLogin) {
    SkillData::get().init();
    // The second init must not start a second countdown: two of them would use up the 2 seconds
    // within the first one and raise the level too early.
    SkillData::get().init();
    auto& workshop = WorkshopData::get();
    workshop.upgradeWorkSkill(49000, 4, 2);
    Clock::get().advance(1s);
    EXPECT_EQ(workshop.findWorkSkill(49000)->currLevel, 4);
    Clock::get().advance(5s);
    EXPECT_EQ(workshop.findWorkSkill(49000)->currLevel, 5);
}

} // namespace
} // namespace velbor
