/*
 * Fills the records of an interactive fight from the values reported for it. A unit's init
 * replaces its skills but leaves its statuses alone; getStatus and addTempStatus merge those in
 * one at a time, matched by status id, and differ in how they treat isNew.
 */
#include "data/fight/interactive_records.h"

#include "data/heroes/army_data.h"
#include "data/records.h"

namespace velbor {
namespace {

/// Units up to this id have no figure of their own and look like their troop kind.
constexpr int lastPlainTroopId = 100;
constexpr int enemyLevelsPerSkillLevel = 10;

// The key "int" is a C++ keyword, hence the member inte. The key "end" is not listed here because
// init reads it on each report, named or not.
constexpr std::pair<const char*, int FightSkillStatus::*> statusMembers[] = {{"tz", &FightSkillStatus::tz},
    {"mj", &FightSkillStatus::mj}, {"int", &FightSkillStatus::inte}, {"power", &FightSkillStatus::power},
    {"att", &FightSkillStatus::att}, {"def", &FightSkillStatus::def}, {"hp", &FightSkillStatus::hp},
    {"sp", &FightSkillStatus::sp}, {"in", &FightSkillStatus::inn}, {"out", &FightSkillStatus::out},
    {"sq", &FightSkillStatus::sq}};

QPoint pointOf(const Value& pair) {
    return {pair[0].toInt(), pair[1].toInt()};
}

} // namespace

void FightInitInfo::init(const Value& data) {
    const Value user = data["user"];
    playerName = user[0].toString();
    playerShape = user[1].toInt();
    takeXDL = user[2].toInt();
    zg = user[3].toInt();
    MaxXDL = user[4].toInt();
    bgId = user[5].toInt();
    enemyName = data["enemy"][0].toString();
    enemyPic = data["enemy"][1].toInt();
    round = data["rid"].toInt();
    time = data["time"].toInt();
}

void FightSkillStatus::init(int statusId, const Value& values) {
    id = statusId;
    // Keys that the report lacks are skipped: a status with att 5 and def 3 that gets att 8 ends
    // with att 8 and def 3.
    for (const auto& [key, field] : statusMembers)
        if (values.has(key))
            this->*field = values[key].toInt();
    end = values["end"].toInt();
    dirty = false;
}

void FightSkill::init(const Value& row) {
    id = row[0].toInt();
    level = row[1].toInt();
}

void FightHeroInfo::init(int unitId, const Value& values) {
    id = unitId;
    type = typeOf(id);
    name = values["Name"].toString();
    bz = values["BZ"].toInt();
    pj = values["pj"].toInt();
    pos = pointOf(values["Pos"]);
    lvl = values["lv"].toInt();
    // Needs id and bz from above: unit 100 takes the picture of its troop kind, unit 101 its own
    // Shape.
    shape = id > lastPlainTroopId ? values["Shape"].toInt() : ArmyData::get().getArmyPic(bz);
    exp = values["Exp"].toInt();
    hp = values["HP"].toInt();
    hpmax = values["HpMax"].toInt();
    sq = values["SQ"].toInt();
    sqmax = values["SqMax"].toInt();
    att = values["Att"].toInt();
    def = values["Def"].toInt();
    inn = values["in"].toInt();
    out = values["out"].toInt();
    oid = values["oid"].toInt();
    skills = recordsOf<FightSkill>(values["sk"]);
    currSkillIndex = 0;
    // An enemy's skill levels follow from its own level and overwrite those in "sk": level 9 gives
    // 1, level 25 gives 25 / 10 + 1 = 3.
    if (type == TYPE_ENEMY)
        for (auto& skill : skills)
            skill.level = lvl / enemyLevelsPerSkillLevel + 1;
}

void FightHeroInfo::getStatus(int statusId, const Value& values) {
    FightSkillStatus* held = findBy(skillStatus, &FightSkillStatus::id, statusId);
    FightSkillStatus& status = held ? *held : skillStatus.emplace_back();
    status.init(statusId, values);
    // A status that addTempStatus put here first counts as held, so its first report does not make
    // it new.
    status.isNew = !held;
}

void FightHeroInfo::addTempStatus(int statusId, const Value& values) {
    FightSkillStatus* held = findBy(skillStatus, &FightSkillStatus::id, statusId);
    FightSkillStatus& status = held ? *held : skillStatus.emplace_back(FightSkillStatus{.isNew = false});
    status.init(statusId, values);
}

void FightItemInfo::init(const Value& row) {
    *this = {row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt(), row[4].toInt()};
}

// The empty braces clear range, so reading another row does not add to the cells of the one
// before.
void FightBombInfo::init(const Value& row) {
    *this = {row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt(), {}, row[5].toInt()};
    for (const Value& offset : row[4].items())
        range.push_back(pointOf(offset));
}

} // namespace velbor
