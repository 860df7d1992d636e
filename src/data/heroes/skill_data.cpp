/*
 * Answers questions about skills and fight statuses from the constant tables in skill_table.
 * Lookups go through `byId` and `idByName`, which turn a missing row into a blank record or 0, so
 * no caller has to check for null. The clip getters ask the caller's `exists` about a clip and
 * fall back when it is absent. The work skill limit also depends on the role's current level, and
 * the countdown hands each timer tick on to `WorkshopData`.
 */
#include "data/heroes/skill_data.h"

#include "data/items/workshop_data.h"
#include "data/records.h"
#include "data/role/role_data.h"

namespace velbor {
namespace {

/// The record of that id, or a blank one.
template <class Info>
Info byId(std::span<const Info> table, int id) {
    const Info* info = findBy(table, &Info::id, id);
    return info ? *info : Info{};
}

template <class Info>
int idByName(std::span<const Info> table, const QString& name) {
    // The table holds C strings; wrapping them in QString makes the search compare text rather
    // than pointers.
    const Info* info = findBy(
        table, [](const Info& each) { return QString{each.name}; }, name);
    return info ? info->id : 0;
}

SkillInfo skillOf(int id) {
    return byId(AllSkillData(), id);
}

bool isLoaded(const QString& clip, const ClipExists& exists) {
    return !clip.isEmpty() && exists(clip);
}

} // namespace

QString SkillData::getNameById(int skillId) {
    return skillOf(skillId).name;
}

int SkillData::getIdByName(const QString& name) {
    return idByName(AllSkillData(), name);
}

QString SkillData::getSkillPic(int skillId) {
    return "images/skill/" + str(skillId) + ".jpg";
}

QString SkillData::getSkillSound(int skillId) {
    return skillOf(skillId).sound;
}

QString SkillData::getSkillAttackAni(int skillId, int troopId, const ClipExists& exists) {
    const SkillInfo skill = skillOf(skillId);
    QString clip = skill.attack;
    if (skill.multi && troopId > 0)
        clip += str(troopId);
    return isLoaded(clip, exists) ? clip : DefaultAtt;
}

QString SkillData::getSkillDefenseAni(int skillId, const ClipExists& exists) {
    const QString clip = skillOf(skillId).def;
    return isLoaded(clip, exists) ? clip : DefaultDef;
}

SkillAniType SkillData::getAttackType(int skillId, const ClipExists& exists) {
    const SkillInfo skill = skillOf(skillId);
    return isLoaded(skill.attack, exists) ? skill.atype : SKILL_ANI_TYPE_ADD;
}

SkillAniType SkillData::getDefenseType(int skillId, const ClipExists& exists) {
    const SkillInfo skill = skillOf(skillId);
    return isLoaded(skill.def, exists) ? skill.dtype : SKILL_ANI_TYPE_ADD;
}

int SkillData::getWSkillMaxLvl(int skillId) {
    const auto limits = skillOf(skillId).lvlimit;
    return limits.empty() ? -1 : static_cast<int>(limits.size());
}

int SkillData::getWSkillNeed(int skillId, int level) {
    const auto limits = skillOf(skillId).lvlimit;
    // Entry 0 belongs to skill level 1, so indexing by the current level gives the need of the
    // next one: with limits 1, 5, 10, level 1 needs role level 5 and level 3 gives -1.
    return level >= 0 && level < std::ssize(limits) ? limits[level] : -1;
}

int SkillData::getWorkSkillLimit(int skillId) {
    const auto limits = skillOf(skillId).lvlimit;
    if (limits.empty())
        return -1;
    // Counts the entries not above the role's level, which needs an ascending list. With 1, 5, 10,
    // 15 and role level 12 the answer is 3.
    return static_cast<int>(std::ranges::upper_bound(limits, RoleData::get().currentLevel) - limits.begin());
}

int SkillData::getStatusIdByName(const QString& name) {
    return idByName(HeroFightStatus(), name);
}

QString SkillData::getStatusName(int statusId) {
    return byId(HeroFightStatus(), statusId).name;
}

QString SkillData::getStatusAni(int statusId, const ClipExists& exists) {
    const QString clip = byId(HeroFightStatus(), statusId).ani;
    return isLoaded(clip, exists) ? clip : QString{};
}

void SkillData::countDownWorkSkills() {
    WorkshopData::get().skillCountDown();
}

} // namespace velbor
