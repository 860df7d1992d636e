/*
 * Checks how task texts become markup: the count shown before a bracket, the link of a step and
 * the link of a goal.
 */
#include "data/tasks/task_text.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

TEST(TaskText, TheCountReplacesOnlyTheNumberBeforeTheBracket) {
    // Only digits right before the first closing bracket count, so the 2 in front of 号 stays, and
    // so does a count already written as (1/5).
    const std::pair<QString, QString> cases[] = {{"消灭[土匪5]", "消灭[土匪(0/5)]"}, {"[土匪12]", "[土匪(0/12)]"},
        {"去2号哨所消灭[土匪2]，2天内回来", "去2号哨所消灭[土匪(0/2)]，2天内回来"},
        {"[甲1]和[乙2]", "[甲(0/1)]和[乙2]"}, {"[土匪(1/5)]", "[土匪(1/5)]"}, {"5]开头", "5]开头"}, {"", ""}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(withCountDisplay(text), shown);
}

TEST(TaskText, AStepIsOneWalkLinkWithItsFirstBracketUnderlined) {
    const Markup step = stepMarkup("找[村长]问[路]", {3, 2, 302});
    EXPECT_EQ(step.plainText(), "找村长问[路");
    for (const auto& run : step.runs()) {
        // Every run of a step carries the link, whereas a goal links its bracket alone.
        EXPECT_EQ(run.link, "3,2,302");
        EXPECT_EQ(run.underlined, run.text == "村长");
        EXPECT_EQ(run.colour == 0xFFFF00u, run.text == "村长");
    }
}

TEST(TaskText, AGoalLinksItsFirstBracketOnlyWhenThePlaceIsKnown) {
    const auto linked = goalMarkup("找[村长]问[路]", TaskPlace{3, 2, 302}).runs();
    ASSERT_THAT(linked, SizeIs(3));
    EXPECT_EQ(linked[1].link, "3,2,302");
    EXPECT_EQ(linked[2].text, "问[路]");
    EXPECT_FALSE(linked[2].link);

    // Without a place the bracket keeps its colour but gets no link.
    const auto plain = goalMarkup("[强化]", std::nullopt).runs();
    ASSERT_THAT(plain, SizeIs(1));
    EXPECT_EQ(plain[0].colour, 0x09FB07u);
    EXPECT_FALSE(plain[0].link);
}

} // namespace
} // namespace velbor
