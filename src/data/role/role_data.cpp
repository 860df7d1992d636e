/*
 * Spreads the content of the login reply over the role's fields, and over the caravan, guide,
 * arena and clock data that depend on it. `init` does this through one helper for each part of the
 * reply. Some missing members take a stated default; missing supplies or formation slots leave the
 * fields as they were.
 */
#include "data/role/role_data.h"

#include "data/caravan/transport_data.h"
#include "data/challenges/arena_data.h"
#include "data/game_time_manager.h"
#include "data/xin_shou_yin_dao_data.h"

namespace velbor {
namespace {

constexpr int firstBoughtSlot = 6;
constexpr int lastSlot = 15;

// Tells a missing member from one that was sent as 0, which stays 0.
int intOr(const Value& value, int absent) {
    return value.isPresent() ? value.toInt() : absent;
}

} // namespace

void RoleData::init(const Value& content) {
    id = content["uid"].toInt();
    // The caravan trade shows the role's own trade house until the player visits a friend's.
    transportData::get().currfriendid = id;
    name = content["name"].toString();
    shape = content["shape"].toInt();
    currentLevel = intOr(content["level"], 1);
    readAttributes(content["att"]);
    readPossessions(content);
    readPlatformVip(content["zunt"]);

    auto& guide = XinShouYinDaoData::get();
    // Needs the level read above; the guide starts with both of its levels equal to it.
    guide.isInLevel = guide.roleLevel = currentLevel;
    ArenaData::get().rewardRank = intOr(content["cidx"], ArenaData::noReward);
    if (content["t"].isPresent())
        GameTimeManager::get().initServerTimer(content["t"].toNumber());
}

bool RoleData::isFormationSlotOpen(int slot) const {
    if (slot < 1 || slot > lastSlot)
        return false;
    // With `HeroPosInfo` 5, bits 0 and 2 are set, so slots 6 and 8 are open and 7 is not. The
    // first test also keeps the shift from being negative for slots 1 to 5.
    return slot < firstBoughtSlot || (HeroPosInfo >> (slot - firstBoughtSlot) & 1) != 0;
}

QString RoleData::addressed(QString line) const {
    constexpr QLatin1String placeholder{"AAAA"};
    // Replaces one placeholder and does not search again, so a role name that contains "AAAA"
    // itself does no harm. A line without it comes back unchanged.
    if (const qsizetype at = line.indexOf(placeholder); at >= 0)
        line.replace(at, placeholder.size(), name);
    return line;
}

void RoleData::readAttributes(const Value& att) {
    currentZhanGong = att["ZG"].toInt();
    currentXDL = att["Xdl"].toInt();
    maxXDL = att["XdlMax"].toInt();
    currentJunXian = att["JX"].toInt();
    groupId = intOr(att["cid"], noGroup);
    groupName = att["JT"].toString();
    currExp = att["Exp"].toInt();
    maxExp = att["ExpMax"].toInt();
    currTL = att["TL"].toInt();

    // The three numbers come in the order held, maximum, times taken.
    if (const Value power = att["power"]; power.isPresent()) {
        currSupplyCount = power[0].toInt();
        maxSupplyCount = power[1].toInt();
        supplyTimes = power[2].toInt();
    }
    // Read as 64 bits first, so that a mask with bit 31 set survives the conversion.
    if (att["OFP"].isPresent())
        HeroPosInfo = static_cast<std::uint32_t>(att["OFP"].toInt64());

    // The last digit is the state of today's gift, the digits before it count the days.
    const int logins = intOr(att["on"], 11);
    loginDays = logins / 10;
    loginReward = logins % 10;
}

void RoleData::readPossessions(const Value& content) {
    vipTime = content["VIP"].toInt();
    currYY = content["YY"].toInt();
    currLJ = content["LJ"].toInt();
    currTB = content["TB"].toInt();
    firstPayFlag = content["cz"].toInt();
    // A reply without bag numbers counts as 8 slots used of 32.
    bagCurrCount = intOr(content["bag"][0], 8);
    bagTotalCount = intOr(content["bag"][1], 32);
}

void RoleData::readPlatformVip(const Value& zunt) {
    // The list's presence alone makes the role a member; the details start at index 1.
    isZuntVip = zunt.isPresent() ? 1 : 0;
    isYearVip = zunt[1].toInt();
    vipLevel = zunt[2].toInt();
    getNewerGift = zunt[3].toInt();
    getDailyGift = zunt[4].toInt();
}

} // namespace velbor
