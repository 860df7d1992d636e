/*
 * Passes a login reply through RoleData and checks where its values arrive, in the role itself and
 * in the data objects around it. A second login shows which values fall back to defaults and which
 * stay, and endLogin empties the record. The remaining tests load the role's sheets and check how
 * rows are chosen when ids repeat, lie out of range or come out of order.
 */
#include "data/role/role_data.h"

#include "data/caravan/transport_data.h"
#include "data/challenges/arena_data.h"
#include "data/game_time_manager.h"
#include "data/role/character.h"
#include "data/role/logging_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "tests/data/sheet_of.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

// A reply with every key the tests need. The level is text on purpose, since it has to be read as
// a number by the role but stays text in the character record.
Value fullLogin() {
    return json(R"({"uid": 7, "name": "石头", "shape": 4, "level": "12", "YY": 1, "LJ": 2, "TB": 3, "VIP": 90,
        "cz": 2, "cidx": 5, "t": 1700000000, "bag": [9, 48], "zunt": [0, 1, 6, 2, 3],
        "att": {"ZG": 40, "JX": 8, "Xdl": 20, "XdlMax": 50, "cid": 0, "JT": "青岚", "power": [10, 100, 4],
            "OFP": 513, "Exp": 30, "ExpMax": 70, "TL": 150, "on": 37, "TongShuai": 11}})");
}

TEST(RoleData, LoginFillsTheRoleAndItsNeighbours) {
    auto& role = RoleData::get();
    // Any value but the role's own id would do; login must set it back to the role itself.
    transportData::get().currfriendid = 99;
    role.init(fullLogin());
    EXPECT_EQ(transportData::get().currfriendid, 7);
    EXPECT_EQ(role.name, "石头");
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::vector<int>{role.id, role.shape, role.currentLevel, role.currYY, role.currLJ, role.currTB,
                    role.vipTime, role.firstPayFlag, role.bagCurrCount, role.bagTotalCount}),
        ElementsAre(7, 4, 12, 1, 2, 3, 90, 2, 9, 48));
    // The value 37 under "on" is two digits in one: 3 days of login and reward state 7. The three
    // numbers of "power" become the supply count, its maximum and the times.
    EXPECT_THAT((std::vector<int>{role.currentZhanGong, role.currentJunXian, role.currentXDL, role.maxXDL,
                    role.currSupplyCount, role.maxSupplyCount, role.supplyTimes, role.currExp, role.maxExp, role.currTL,
                    role.loginDays, role.loginReward}),
        ElementsAre(40, 8, 20, 50, 10, 100, 4, 30, 70, 150, 3, 7));
    // The list "zunt" opens with 0, yet isZuntVip comes out as 1; in a login without the list it
    // is 0.
    EXPECT_THAT((std::vector{role.isZuntVip, role.isYearVip, role.vipLevel, role.getNewerGift, role.getDailyGift}),
        ElementsAre(1, 1, 6, 2, 3));
    // Group id 0 is a real group; only -1, the default when the key is missing, means none.
    EXPECT_TRUE(role.isInGroup());
    EXPECT_EQ(role.groupName.value(), "青岚");
    EXPECT_EQ(XinShouYinDaoData::get().isInLevel, 12);
    EXPECT_EQ(ArenaData::get().rewardRank, 5);
    EXPECT_EQ(GameTimeManager::get().getCurrentTime().toSecsSinceEpoch(), 1700000000);

    std::vector<int> openSlots;
    // The range runs past both ends, so slots such as -1, 0 and 40 must come out closed. 513 has
    // just bits 0 and 9 set, and from slot 7 up only 15 is open.
    for (int slot = -1; slot <= 40; ++slot)
        if (role.isFormationSlotOpen(slot))
            openSlots.push_back(slot);
    EXPECT_THAT(openSlots, ElementsAre(1, 2, 3, 4, 5, 6, 15));
}

TEST(RoleData, MissingKeysTakeTheirDefaultsButSuppliesAndSlotsStay) {
    auto& role = RoleData::get();
    // The full login comes first so that each value differs from its default and a reset can be
    // seen.
    role.init(fullLogin());
    // A null counts as a missing key, so YY becomes 0 and doesn't keep the 1 it had.
    role.init(json(R"({"uid": 8, "YY": null})"));
    EXPECT_THAT((std::vector<int>{role.currentLevel, role.currYY, role.groupId, role.bagCurrCount, role.bagTotalCount,
                    role.loginDays, role.loginReward, role.isZuntVip, role.vipLevel, ArenaData::get().rewardRank}),
        ElementsAre(1, 0, -1, 8, 32, 1, 1, 0, 0, -1));
    // These two are not reset: a login that lacks them keeps what the former one brought.
    EXPECT_EQ(role.maxSupplyCount, 100);
    EXPECT_EQ(role.HeroPosInfo, 513u);
}

TEST(RoleData, TheBaseValuesReachTheScreensAndTheCharacterRecord) {
    LoggingData::get().getRoleData(fullLogin());
    const RoleBaseValues& base = UserInfo::get().HeroMsgList;
    EXPECT_EQ(base.uid, 7);
    EXPECT_EQ(base.JT, "青岚");
    EXPECT_EQ(GCharacter::g_character_obj().get_level(), "12");
    EXPECT_EQ(GCharacter::g_character_obj().get_att("TongShuai"), 11);

    // Ending the login empties the level to 0, which differs from the 1 that a login without a
    // level gives.
    endLogin();
    EXPECT_EQ(RoleData::get().currentLevel, 0);
    EXPECT_EQ(GCharacter::g_character_obj().get_uid(), 0);
}

TEST(RoleTables, RanksAreCappedAndShareTitlesByFives) {
    auto& role = RoleData::get();
    role.processRankInfo(sheetOf({"1|列兵|1|10|2", "40|师长|5|9000|70|攻击||防御"}));
    // 55 is above the highest rank in the sheet and gets the row of 40. Its empty cell stays in
    // the rewards, so the others keep their places.
    ASSERT_TRUE(role.getRankInfo(55));
    EXPECT_EQ(role.getRankInfo(55)->needZG, 9000);
    EXPECT_THAT(role.getRankInfo(55)->reward, ElementsAre("攻击", "", "防御"));
    EXPECT_FALSE(role.getRankInfo(-1));

    // Titles come from a table of their own, as the sheet above has no 班长. Rank 5 still shares the
    // first title and 6 starts the next. Unlike the rank rows, titles are not capped: 41 has none.
    for (const auto& [rank, title] : {std::pair{0, "列兵"}, {5, "列兵"}, {6, "班长"}, {40, "师长"}, {41, ""}, {-9, ""}})
        EXPECT_EQ(RoleData::getPlayJunXian(rank), title) << rank;
}

TEST(RoleTables, TheUpperRowAnswersAndASecondSheetReplacesTheFirst) {
    auto& role = RoleData::get();
    // NPC 302 stands in both rows, and the first one wins. The same holds below for seek id 9,
    // which yields the position 4,2.
    role.processNpcTalkInfo(sheetOf({"早|301,302", "晚|302,303"}));
    EXPECT_EQ(role.getNpcTalkInfo(302), "早");
    EXPECT_EQ(role.getNpcTalkInfo(303), "晚");
    EXPECT_EQ(role.getNpcTalkInfo(304), "");

    role.processSeekLoadInfo(sheetOf({"4,2|9", "5,1|9"}));
    EXPECT_EQ(role.getSeekLoadInfo(9), (MapPos{4, 2}));
    EXPECT_FALSE(role.getSeekLoadInfo(4));

    role.processAchieveInfo(sheetOf({"1|a|b|c|100"}));
    // The sum is 5 + 7 = 12; had rows of the first sheet remained, its 100 would show in the
    // total.
    role.processAchieveInfo(sheetOf({"1|a|b|c|5", "2|d|e|f|7"}));
    EXPECT_EQ(role.getAllPrestige(), 12);
}

TEST(RoleTables, HiddenNpcsAppearInTheOrderOfTheirTasks) {
    auto& role = RoleData::get();
    // The rows are out of order on purpose, and a cell may hold several pairs. A lone 3 or an
    // empty cell makes no position.
    role.processHideNpcInfo(sheetOf({"2|4,2,4,1", "0|3,1", "1|3", "1|", "3|5,5"}));
    EXPECT_THAT(role.getHideNpcInfo(0), ElementsAre(MapPos{3, 1}));
    // The answer gathers the positions of all tasks up to the one asked for: task 0 first, then
    // the two of task 2 in the order of their cell, and nothing of task 3.
    EXPECT_THAT(role.getHideNpcInfo(2), ElementsAre(MapPos{3, 1}, MapPos{4, 2}, MapPos{4, 1}));
}

} // namespace
} // namespace velbor
