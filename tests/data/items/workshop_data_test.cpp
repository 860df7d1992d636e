/*
 * Feeds formulas, buffers, work skills and items for dismantling into the shared workshop data and
 * checks the lists kept there along with the calls to the screen. Replies add an entry or refill
 * the one already held, and the countdown methods, called here by hand, stand for one second each.
 * The screen is a strict mock, so an update that no test expects fails it.
 */
#include "data/items/workshop_data.h"

#include "contracts/workshop.h"
#include "tests/support/fake_module.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

using testing::FieldsAre;

struct WorkshopScreen : Module, IWorkShop {
    MOCK_METHOD(void, updateAllNeed, (int), (override));
    MOCK_METHOD(void, showBreakItems, (), (override));
    MOCK_METHOD(void, updateBufferTime, (), (override));
    MOCK_METHOD(void, getRLFormual, (int), (override));
    MOCK_METHOD(void, handleQuickBuy, (), (override));
};

struct WorkshopDataTest : testing::Test {
    WorkshopData& workshop = WorkshopData::get();
    WorkshopScreen& screen = loadFake<testing::StrictMock<WorkshopScreen>>(ModuleDictionary::WORKSHOP);
};

TEST_F(WorkshopDataTest, AFormulaIsRefilledInPlaceAndFollowsQuickBuys) {
    // One call for each of the four replies, even where the formula was already held.
    EXPECT_CALL(screen, getRLFormual(7)).Times(4);
    // A formula is known by its id together with its kind, so the three kinds of id 7 stand side
    // by side. The fourth reply refills this one where it stands, and nothing of its old needs or
    // numbers remains.
    workshop.getFormula(json(R"({"id": 7, "other": [1, 1], "need": [[9, 9, 9]]})"), WorkshopData::ASSEMBLY);
    workshop.getFormula(json(R"({"id": 7, "need": [[1, 2, 2147483647]]})"), WorkshopData::COMPOSITEL);
    workshop.getFormula(json(R"({"id": 7, "break": [["外壳", 2, 1]]})"), WorkshopData::DISMANTLING);
    workshop.getFormula(
        json(R"({"id": 7, "other": [50, 30], "need": [[1, 2, 3], [4, 5, 6]]})"), WorkshopData::ASSEMBLY);

    EXPECT_CALL(screen, handleQuickBuy);
    // Item 1 is bought twice, so its count goes from 3 to 13. The count that is already at the
    // largest int stays there instead of overflowing, and the dismantling formula keeps 0, as its
    // parts are not used up.
    workshop.quickBuyUpdateFormula(json("[[1, 5], [1, 5], [8, 1]]"));
    EXPECT_THAT(workshop.AllFormulas,
        ElementsAre(FieldsAre(7, 3, 50, 30, ElementsAre(FieldsAre(1, 2, 13, ""), FieldsAre(4, 5, 6, ""))),
            FieldsAre(7, 2, 0, 0, ElementsAre(FieldsAre(1, 2, 2147483647, ""))),
            FieldsAre(7, 1, 0, 0, ElementsAre(FieldsAre(1, 2, 0, "外壳")))));
}

TEST_F(WorkshopDataTest, ABufferReportedAgainIsHeldOnce) {
    EXPECT_CALL(screen, updateBufferTime).Times(3);
    workshop.addBufferTime(json("[0, 1, 7, 10, 60]"));
    // An empty reply adds no buffer, and the three replies together still make three updates.
    workshop.addBufferTime({});
    // Buffer 1 is known by its id and refilled in place, with 55 seconds left, so it stays ahead
    // of the new buffer 2 although the reply lists it second.
    workshop.updatePageInfo(json(R"({"buff": [[2, 8, 5, 30], [1, 7, 10, 55]]})"));
    EXPECT_THAT(workshop.AllBufferTime, ElementsAre(FieldsAre(1, 7, 10, 55), FieldsAre(2, 8, 5, 30)));
}

TEST_F(WorkshopDataTest, BuffersEndByTimeOrSpeedUp) {
    workshop.AllBufferTime = {{1, 7, 1, 2}, {2, 7, 1, 60}, {3, 7, 1, 60}};
    // The number is the time left and not the time taken off: 0 ends buffer 2, and buffer 3 has 10
    // seconds.
    workshop.speedUpBuffer(2, 0);
    workshop.speedUpBuffer(3, 10);
    // Buffer 1 goes from 2 to 1 and buffer 3 from 10 to 9. The screen isn't told, for no call is
    // expected yet and the mock is strict.
    workshop.bufferCountDown();
    EXPECT_THAT(workshop.AllBufferTime, SizeIs(2));
    EXPECT_CALL(screen, updateBufferTime);
    // Now buffer 1 reaches 0 and is removed, which does call for an update, and buffer 3 is left
    // with 8.
    workshop.bufferCountDown();
    EXPECT_THAT(workshop.AllBufferTime, ElementsAre(FieldsAre(3, 7, 1, 8)));
}

TEST_F(WorkshopDataTest, LearningStopsAnUpgradeAndASpeedUpEndsOne) {
    EXPECT_CALL(screen, updateAllNeed(0)).Times(3);
    workshop.upgradeWorkSkill(49000, 4, 60);
    workshop.upgradeWorkSkill(49001, 2, 60);
    // Learning puts the skill at level 1 and clears its countdown, so the tick below must not take
    // its 0 for a finished upgrade.
    workshop.learnWorkSkill(49000);
    // With no time left the upgrade counts as finished, and the skill rises from 2 to 3.
    workshop.speedUpWorkSkill(49001, 0);
    workshop.skillCountDown();
    EXPECT_THAT(workshop.AllWorkSkill, ElementsAre(FieldsAre(49000, 1, 0), FieldsAre(49001, 3, 0)));
}

TEST_F(WorkshopDataTest, DismantlingUsesItemsUp) {
    EXPECT_CALL(screen, showBreakItems).Times(3);
    workshop.getBreakItems(json(R"([[1, 5, 11, "步枪", 2], [2, 5, 12, "大刀", 2]])"));
    // Using up 9 of the 5 held removes the item instead of leaving a negative count, 2 of 5 leaves
    // 3, and item 3 isn't in the list. With the first reply that makes four calls but only three
    // redraws.
    for (const char* result : {"[1, 9]", "[2, 2]", "[3, 1]"})
        workshop.updateBreakItems(json(result));
    EXPECT_THAT(workshop.AllBreakItems, ElementsAre(FieldsAre(2, 3, 12, "大刀", 2)));
}

} // namespace
} // namespace velbor
