/*
 * Follows a hero's training as its seconds run down, turning time into experience and experience
 * into levels. A record is an array read by position, with the level seventh and the experience
 * still lacking for the next level eighth.
 */
#include "screens/heroes/training/training_progress.h"

#include "data/records.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

TrainingProgress progressOf(const char* record) {
    return TrainingProgress{recordOf<TrainingHero>(json(record))};
}

TEST(TrainingRules, CurvesFollowTheLevel) {
    // Up to level 19 the figures fit level × (10 × level + 20), as in 19 × 210 = 3990. From 20 on
    // they are steeper.
    for (const auto& [level, exp] : {std::pair{1, 30}, {10, 1200}, {19, 3990}, {20, 6580}, {21, 13200}})
        EXPECT_EQ(heroExpRequirement(level), exp);
    for (const auto& [level, copper, exp] : {std::tuple{1, 40, 205}, {10, 364, 700}, {100, 2001, 50200}}) {
        EXPECT_EQ(trainingCopperAnHour(level), copper);
        EXPECT_EQ(trainingExpAnHour(level), exp);
    }
    EXPECT_EQ(progressOf(R"([1, "", "", 1, 1, 1, 10, 600])").percent(), 50);
    EXPECT_EQ(progressOf(R"([1, "", "", 1, 1, 1, 0, 600])").percent(), 0);
}

TEST(TrainingRules, TheCountdownPassesLevelsAndEnds) {
    auto progress = progressOf(R"([1, "", "", 3, 1, 1, 1, 30, 3600, 3600, 205])");
    // An hour brings 205, so the 30 still lacking take 30 × 3600 / 205 = 526.8 seconds, and the
    // level changes on the 527th.
    for (int second = 0; second < 526; ++second)
        progress.advance();
    EXPECT_EQ(progress.level(), 1);
    progress.advance();
    EXPECT_EQ(progress.level(), 2);
    EXPECT_EQ(progress.percent(), 0);

    while (progress.advance()) {
    }
    EXPECT_FALSE(progress.isTraining());
    EXPECT_EQ(progress.level(), 3);
    EXPECT_EQ(progress.gainedExp(), 205);
}

TEST(TrainingRules, ASpeedUpPassesSeveralLevelsButGivesNoMoreThanTheWhole) {
    auto progress = progressOf(R"([1, "", "", 3, 1, 1, 1, 30, 5400, 5400, 300])");
    EXPECT_EQ(progress.totalHours(), 2);
    // 900 seconds past the end would earn 350 at this rate, but the gain stops at the 300 of the
    // whole training.
    progress.shortenTo(-900);
    EXPECT_EQ(progress.level(), 4);
    EXPECT_EQ(progress.gainedExp(), 300);
    EXPECT_FALSE(progress.advance());
}

} // namespace
} // namespace velbor
