/*
 * Feeds server replies to HeroCopyData and checks what it stores and when it tells the screen,
 * which a mock replaces.
 */
#include "data/challenges/hero_copy_data.h"

#include "contracts/challenges.h"
#include "tests/support/fake_module.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

struct CopyScreen : Module, IHeroCopy {
    MOCK_METHOD(void, showArmyInfo, (), (override));
    MOCK_METHOD(void, refreshLevelScore, (), (override));
    MOCK_METHOD(void, flushFightTimes, (int, int), (override));
};

TEST(HeroCopyData, ScoresAreStoredBeforeTheScreenHearsOfThem) {
    auto& copies = HeroCopyData::get();
    EXPECT_EQ(copies.getLevelScore(0, 0), 0);
    auto& screen = loadFake<CopyScreen>(ModuleDictionary::HEROCOPY);
    // The score is read inside the screen's own call, so storing it after the notice would fail
    // here.
    EXPECT_CALL(screen, refreshLevelScore).WillOnce([&] { EXPECT_EQ(copies.getLevelScore(2, 1), 90); });
    // The first number of inf and that of each val pair together form the key: 2 with 1 gives 90.
    // The 3 in inf stores no score.
    copies.processLevelScore(json(R"({"inf": [2, 3], "val": [[1, 90], [2, 75]]})"));
    EXPECT_EQ(copies.getLevelScore(2, 3), 0);
    EXPECT_EQ(copies.getLevelScore(1, 1), 0);
}

TEST(HeroCopyData, TheFirstLineUpOfALevelStands) {
    auto& copies = HeroCopyData::get();
    copies.processArmyData(json(R"({"id": 4, "inf": [[1, 20, 300]]})"));
    // A later, empty reply for level 4 must not replace the line-up already held.
    copies.processArmyData(json(R"({"id": 4, "inf": []})"));
    ASSERT_TRUE(copies.hasArmyInfo(4));
    EXPECT_THAT(*copies.getArmyData(4), ElementsAre(testing::FieldsAre(1, 20, 300)));
    EXPECT_FALSE(copies.hasArmyInfo(5));
}

} // namespace
} // namespace velbor
