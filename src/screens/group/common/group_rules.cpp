/*
 * Holds the rules and wordings that the group's screens have in common: who leads, how counts and
 * times read, when an upgrade ends and what bars a founding. Apart from setUpgradeTimeLeft(),
 * which changes the group it is given, the functions only read, build a text or show a notice.
 */
#include "screens/group/common/group_rules.h"

#include "core/text.h"
#include "data/role/role_data.h"
#include "shell/alert_show.h"
#include "widgets/chick_leach_string.h"

namespace velbor {
namespace {

constexpr int foundingLevel = 10;

bool isNameCharacter(QChar character) {
    const char16_t code = character.unicode();
    // Below 0x80 only letters and digits pass, so spaces and underscores fail; above it only
    // 0x4E00 to 0x9FA5.
    return code < 0x80 ? character.isLetterOrNumber() : code >= 0x4E00 && code <= 0x9FA5;
}

} // namespace

bool isGroupLeader() {
    return ownGroup().leader == RoleData::get().name;
}

bool isApplicationPending() {
    return ArmyGroupData::get().applyingId > 0;
}

QString membersText(int members, int level) {
    // Level 1 has room for 30. The level is widened first, so that the product cannot overflow an
    // int.
    return str(members) + "/" + str(qint64{level} * 2 + 28);
}

QString constructionText(int construction) {
    // The rest is cut off, not rounded: 129999 gives 12 and the unit.
    return construction < 100'000 ? str(construction) : str(construction / 10'000) + groupText("ArmyGroupString9");
}

QString upgradeTimeText(int seconds) {
    return str(seconds / 3600) + groupText("ArmyGroupHour") + str(seconds % 3600 / 60) + groupText("ArmyGroupMin") +
           str(seconds % 60) + groupText("ArmyGroupMis");
}

int upgradeBarWidth(int left, int total, int full) {
    return total == 0 ? 0 : static_cast<int>(qint64{left} * full / total);
}

void setUpgradeTimeLeft(BasicInfo& group, int seconds) {
    if (group.currTime <= 0)
        return;
    group.currTime = std::max(seconds, 0);
    // At the top level the countdown still ends, but the level stays.
    if (group.currTime == 0 && group.level < topGroupLevel)
        ++group.level;
}

const char* foundingRefusal(const QString& name, int roleLevel) {
    // An empty name passes this test, as there is no character to fail it, and so reaches its own
    // refusal below.
    if (!std::ranges::all_of(name, isNameCharacter))
        return "ArmyGroupString90";
    if (name.isEmpty())
        return "ArmyGroupString91";
    if (roleLevel < foundingLevel)
        return "ArmyGroupString92";
    return ChickLeachString::isHitMinGan(name) ? "ArmyGroupString102" : nullptr;
}

void showGroupNotice(const char* key) {
    AlertShow::info(groupText(key));
}

} // namespace velbor
