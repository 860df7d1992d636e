/*
 * Checks the texts, bar widths and refusals of the group and war screens as plain functions of
 * their arguments, apart from the bid, which also reads the player's own group and role name. A
 * refusal is the key of a message, and a null pointer means that nothing stands in the way. Where
 * several checks would fail, the first in their order gives the answer.
 */
#include "data/role/role_data.h"
#include "screens/group/war/war_rules.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

TEST(GroupRules, FiguresAreWrittenOut) {
    EXPECT_EQ(constructionText(99'999), "99999");
    EXPECT_EQ(constructionText(159'999), "15万");
    EXPECT_EQ(membersText(12, 1), "12/30");
    EXPECT_EQ(membersText(12, 10), "12/48");
    EXPECT_EQ(upgradeTimeText(3725), "1小时2分5秒");
    // The width is the share of 253 with its fraction cut off: 50 of 100 gives 126.5 and so 126. A
    // total of 0 gives an empty bar instead of a division by zero.
    for (const auto [left, total, width] : {std::array{50, 100, 126}, {1, 3, 84}, {2, 3, 168}, {7, 0, 0}, {0, 9, 0}})
        EXPECT_EQ(upgradeBarWidth(left, total, 253), width) << left << " of " << total;
}

TEST(GroupRules, ANewNameIsCheckedForCharactersThenEmptinessThenLevel) {
    for (const char* name : {"a b", "铁-血", "é", "军团！"})
        EXPECT_STREQ(foundingRefusal(name, 9), "ArmyGroupString90") << name;
    // An empty name holds no wrong character, so it passes the first check and is caught by the
    // second.
    EXPECT_STREQ(foundingRefusal("", 9), "ArmyGroupString91");
    EXPECT_STREQ(foundingRefusal("铁血A1", 9), "ArmyGroupString92");
    EXPECT_STREQ(foundingRefusal("铁血A1", 10), nullptr);
}

TEST(GroupRules, TheWarsPhaseFollowsTheTimeOfDay) {
    using enum WarPhase;
    // In the two long phases the minute under way already counts as passed: at 0:00 the bar stands
    // at 60 of 46800 seconds and 12:59 remain. The battle counts from its true start, with 0
    // passed and 30 minutes left at 20:00.
    const struct {
        int hour;
        int minute;
        WarPhase phase;
        double progress;
        const char* status;
    } cases[] = {{0, 0, bidding, 60 / 46800.0, "12小时59分钟后结束"}, {12, 59, bidding, 1, "0小时0分钟后结束"},
        {13, 0, registration, 60 / 25200.0, "6小时59分钟后结束"}, {19, 59, registration, 1, "0小时0分钟后结束"},
        {20, 0, battle, 0, "30分钟后结束"}, {20, 29, battle, 1740 / 1800.0, "1分钟后结束"}};
    for (const auto& [hour, minute, phase, progress, status] : cases) {
        const WarTime time = WarTime::at(hour, minute);
        EXPECT_EQ(time.phase, phase) << hour << ":" << minute;
        EXPECT_NEAR(time.progressOf(phase), progress, 1e-9) << hour << ":" << minute;
        EXPECT_EQ(time.statusOf(phase), status);
    }
    EXPECT_EQ(WarTime::at(20, 30).progressOf(battle), 1);
    EXPECT_EQ(WarTime::at(21, 10).statusOf(battle), "已结束");
    EXPECT_EQ(WarTime::at(9, 5).statusOf(battle), "尚未开始");
}

TEST(GroupRules, EachPhasesHeadingSetsItsNameInYellowAtTwelveOfTheLayout) {
    using enum WarPhase;
    const std::pair<WarPhase, const char*> headings[] = {{bidding, "00:00     竞标     12:59"},
        {registration, "  13:00       报名       19:59"}, {battle, "20:00     开战     20:30"}};
    for (const auto& [phase, text] : headings) {
        const Markup heading = phaseHeading(phase);
        EXPECT_EQ(heading.plainText(), text);
        const auto runs = heading.runs();
        // Only the name's run carries a size of its own, which tells it from the times around it.
        const auto name = std::ranges::find_if(runs, [](const TextRun& run) { return run.size.has_value(); });
        ASSERT_NE(name, runs.end()) << text;
        // Size 12 of the screen's layout, drawn 1.6 times as large, as the founding screen's rules are.
        EXPECT_EQ(name->size, 19) << text;
        EXPECT_EQ(name->colour, 0xFFE074u) << text;
        // simplified() makes single spaces of the wide gaps, so the name is the second word of
        // each heading.
        EXPECT_EQ(name->text, QString{text}.simplified().section(' ', 1, 1)) << text;
    }
}

TEST(GroupRules, ABidIsCheckedForLeaderThenGoodsThenMinimumThenAnotherBid) {
    ownGroup() = {.name = "鹰", .leader = "甲", .item = 5, .des = {}, .ad = {}};
    // Five goods would not cover 100 either, so this answer shows that the leader is checked
    // first.
    EXPECT_STREQ(bidRefusal(100, {}), "ArmyGroupString4");
    RoleData::get().name = "甲";
    EXPECT_STREQ(bidRefusal(60, {}), "ArmyGroupString1");
    // Five goods cover a bid of 50, but not the 60 above, so this one gets as far as the minimum.
    EXPECT_STREQ(bidRefusal(50, {}), "ArmyGroupString2");
    ownGroup().item = 10;
    EXPECT_STREQ(bidRefusal(100, {{9, "", "鹰", 100}}), "ArmyGroupString3");
    // The other group's bid stands in the third field. The own name in the second does not count
    // as a bid of one's own.
    EXPECT_STREQ(bidRefusal(100, {{9, "鹰", "虎", 100}}), nullptr);
}

} // namespace
} // namespace velbor
