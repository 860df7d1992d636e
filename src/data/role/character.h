#pragma once

#include "core/value.h"

#include <optional>

namespace velbor {

/// A character as the older protocol describes it: base values, items and equipment by position, and skills.
class CCharacter {
public:
    void set_base_info(int uid, const QString& name, int shape, const Value& att, int level);
    void set_item_info(const Value& iteminfo) { character_info.set("items", iteminfo); }
    void set_equip_info(const Value& equipinfo) { character_info.set("equips", equipinfo); }
    void set_pos_equip(const QString& pos, const Value& pic) { set_equip_info(get_equip_info().set(pos, pic)); }
    Value get_equip_info() const { return character_info["equips"]; }
    void del_pos_item(const QString& pos);
    /// Merges into the items held; while none are held it changes nothing.
    void flash_item_info(const Value& iteminfo);
    Value get_item_info() const { return character_info["items"]; }

    QString get_level() const { return character_info["level"].toString(); }
    /// The integer that an attribute's text begins with, if it does.
    std::optional<int> get_att(const QString& name) const;
    QString get_name() const { return character_info["name"].toString(); }
    int get_uid() const { return character_info["uid"].toInt(); }
    /// The figure code tells both: its last digit the sex, its tens the job.
    QString get_sex() const;
    QString get_job() const;

    void init_all_skills(const Value& skills) { character_info.set("skills", skills); }
    /// Any flag but 1 empties the skills.
    void flash_active_skills(const Value& skills, int flag = 1) { storeSkills("activeskill", skills, flag); }
    void flash_aura_skills(const Value& skills, int flag = 1) { storeSkills("aurakill", skills, flag); }
    Value get_all_skills() const { return skillsUnder("skills"); }
    Value get_active_skills() const { return skillsUnder("activeskill"); }
    Value get_aura_skills() const { return skillsUnder("aurakill"); }

private:
    void storeSkills(const char* key, const Value& skills, int flag);
    Value skillsUnder(const char* key) const;

    Value character_info = Value::object();
};

namespace GCharacter {

/// The player's own record, whose base values each login fills.
CCharacter& g_character_obj();

} // namespace GCharacter
} // namespace velbor
