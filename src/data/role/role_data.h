#pragma once

#include "core/lifetime.h"
#include "core/observable.h"
#include "core/value.h"
#include "data/role/role_tables.h"

#include <cstdint>

namespace velbor {

/// The player's role. The login reply fills it; the server's pushes then change single fields.
struct RoleData : PerLogin<RoleData>, RoleTables {
    static constexpr int noGroup = -1;

    /// Takes the content of the login or role-creation reply, and passes on what it says about the guide, the arena
    /// and the server's clock.
    void init(const Value& content);

    bool isInGroup() const { return groupId != noGroup; }
    /// Whether formation slot 1 to 15 takes a hero: the first five always do, the others once bought.
    bool isFormationSlotOpen(int slot) const;
    /// A line of the story in which the first "AAAA" stands for the role's name.
    QString addressed(QString line) const;

    int id = 0;
    QString name;
    /// The number of the figure and the portrait.
    int shape = 0;
    int currentLevel = 0;
    /// Action points.
    int currentXDL = 0;
    int maxXDL = 0;
    /// Merit.
    Observable<int> currentZhanGong;
    /// Military rank, 0 to 40.
    int currentJunXian = 0;
    int groupId = noGroup;
    Observable<QString> groupName;

    /// Gold, coupons and copper.
    Observable<int> currYY;
    Observable<int> currLJ;
    Observable<int> currTB;

    /// Seconds until the next online gift, and the gifts taken today.
    int onlineTime = 0;
    int getTimes = 0;
    /// Seconds of VIP time left.
    int vipTime = 0;

    int maxSupplyCount = 0;
    int currSupplyCount = 0;
    /// How often supplies were taken today.
    int supplyTimes = 0;
    /// The formation slots bought: bit 0 is slot 6.
    std::uint32_t HeroPosInfo = 0;

    int currExp = 0;
    int maxExp = 0;
    /// Stamina.
    int currTL = 0;
    int maxTL = 200;

    /// The first top-up: 0 none yet, 1 its reward waits, 2 its reward was taken.
    int firstPayFlag = 0;
    int loginDays = 0;
    /// 1 while today's login gift has not been taken.
    int loginReward = 0;

    // The social platform's VIP membership and its gifts.
    int isZuntVip = 0;
    int isYearVip = 0;
    int vipLevel = 0;
    int getNewerGift = 0;
    int getDailyGift = 0;

    /// 1 asks the role screen to open its rank panel when it next shows.
    int directToroleInfo = 0;

    /// Bag slots used and owned.
    int bagCurrCount = 0;
    int bagTotalCount = 0;

private:
    void readAttributes(const Value& att);
    void readPossessions(const Value& content);
    void readPlatformVip(const Value& zunt);
};

} // namespace velbor
