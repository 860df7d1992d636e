/*
 * Keeps a character as one object of named members, which the setters overwrite and the getters
 * read back and interpret. The player's own record lives in per-login storage and is reached
 * through a free function.
 */
#include "data/role/character.h"

#include "core/lifetime.h"
#include "core/text.h"

#include <QRegularExpression>

namespace velbor {
namespace {

struct OwnCharacter : PerLogin<OwnCharacter> {
    CCharacter record;
};

} // namespace

// Writes the five base members alone; items, equipment and skills already in the record stay.
void CCharacter::set_base_info(int uid, const QString& name, int shape, const Value& att, int level) {
    character_info.set("uid", uid).set("name", name).set("shape", shape).set("att", att).set("level", level);
}

// Rebuilds the items without the one at this position; a position that is not there leaves them as
// they were.
void CCharacter::del_pos_item(const QString& pos) {
    Value kept = Value::object();
    for (const auto& [key, item] : get_item_info().members())
        if (key != pos)
            kept.set(key, item);
    set_item_info(kept);
}

void CCharacter::flash_item_info(const Value& iteminfo) {
    Value items = get_item_info();
    if (!items.isPresent())
        return;
    // An item at a position already held replaces the old one; positions not named here keep
    // theirs.
    for (const auto& [key, item] : iteminfo.members())
        items.set(key, item);
    set_item_info(items);
}

std::optional<int> CCharacter::get_att(const QString& name) const {
    // "12/30" gives 12; text that begins with a letter gives nothing, which a caller can tell from
    // a real 0.
    const auto digits = QRegularExpression{R"(^\s*([-+]?\d+))"}.match(character_info["att"][name].toString());
    return digits.hasMatch() ? std::optional{toInt(digits.captured(1))} : std::nullopt;
}

QString CCharacter::get_sex() const {
    // Figure 14 ends in 4 and so is "女"; its tens digit 1 makes it "大刀队长". Codes below 10 fall to
    // the default job.
    const int figure = character_info["shape"].toInt() % 10;
    return figure == 1 || figure == 4 || figure == 5 ? "女" : "男";
}

QString CCharacter::get_job() const {
    switch (character_info["shape"].toInt() / 10) {
    case 1:
        return "大刀队长";
    case 2:
        return "手枪队长";
    default:
        return "步枪队长";
    }
}

void CCharacter::storeSkills(const char* key, const Value& skills, int flag) {
    character_info.set(key, flag == 1 ? skills : Value::object());
}

// A skill list that was never stored reads as an empty object.
Value CCharacter::skillsUnder(const char* key) const {
    return character_info.has(key) ? character_info[key] : Value::object();
}

CCharacter& GCharacter::g_character_obj() {
    return OwnCharacter::get().record;
}

} // namespace velbor
