/*
 * Turns the login content into a typed snapshot and hands it on to the character record, the
 * role's present values and the main screen. The content itself is kept whole as well.
 */
#include "data/role/logging_data.h"

#include "data/role/character.h"
#include "data/role/role_data.h"

namespace velbor {
namespace {

RoleBaseValues baseValuesOf(const Value& content) {
    const Value att = content["att"];
    return {
        .uid = content["uid"].toInt(),
        .name = content["name"].toString(),
        .shape = content["shape"].toInt(),
        .level = content["level"].isPresent() ? content["level"].toInt() : 1,
        .ZG = att["ZG"].toInt(),
        .JX = att["JX"].toInt(),
        .ZhenZhi = att["ZhenZhi"].toInt(),
        .JT = att["JT"].toString(),
        .Xdl = att["Xdl"].toInt(),
        .XdlMax = att["XdlMax"].toInt(),
        .TownID = att["TownID"].toInt(),
        .TongShuai = att["TongShuai"].toInt(),
        .Exp = att["Exp"].toInt(),
        .ExpMax = att["ExpMax"].toInt(),
        .JunShi = att["JunShi"].toInt(),
    };
}

} // namespace

void LoggingData::getRoleData(const Value& content) {
    roleData = content;
    const RoleBaseValues base = baseValuesOf(content);
    // The record gets the attributes as they came, because `get_att` looks them up by name and
    // parses their text.
    GCharacter::g_character_obj().set_base_info(base.uid, base.name, base.shape, content["att"], base.level);

    auto& role = RoleData::get();
    // These three repeat what `RoleData::init` took from the same content.
    role.currentLevel = base.level;
    role.currentJunXian = base.JX;
    role.currentZhanGong = base.ZG;
    UserInfo::get().HeroMsgList = base;
}

} // namespace velbor
