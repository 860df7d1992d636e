/*
 * Checks the arena's fight records and the tower climb. ArenaInfo turns the reply into records,
 * and lineFor words each from the side of the named player. TowerClimb knows no clock: passSecond
 * drives it, six calls to a floor, and pathOf reads its four slots. TowerStrip is tested on the
 * stage, since its result is a picture.
 */
#include "screens/challenges/arena/arena_info.h"
#include "screens/challenges/tower/tower_climb.h"
#include "screens/challenges/tower/tower_parts.h"
#include "stage/picture.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

TEST(ArenaRecords, ReadNewestFirstFromThePlayersSide) {
    const ArenaInfo info = ArenaInfo::from(json(R"({"ad": [
        {"75": ["我", "乙", 3, 9, 5]}, {"76": ["乙", "我", 1, 5, 9]}, {"77": ["我", "乙", 2, 5, 9]},
        {"78": ["乙", "我", 4, 9, 5]}, {"79": ["乙", "丙", 1, 1, 2]}]})"));
    QStringList lines;
    for (const ArenaRecord& record : info.log)
        lines << record.lineFor("我").plainText();
    // Fight 79 is between two others and gives an empty line. The fourth value is the attacker's
    // rank afterwards and the fifth the defender's: in fight 77 the player attacks and gets 5, in
    // 76 he defends and gets 9.
    EXPECT_THAT(lines, ElementsAre("", "乙挑战了你，你获胜了，排名不变  回放", "你挑战了乙,你获胜了，当前排名 5  回放",
                           "乙挑战了你，你落败了，当前排名 9  回放", "你挑战了乙,可惜落败，排名不变  回放"));
}

TEST(ArenaRecords, ANameCannotForgeALink) {
    const ArenaRecord record{.fightId = 7, .attacker = "<a href='event:666'>乙</a>", .defender = "我"};
    const Markup line = record.lineFor("我");
    EXPECT_TRUE(line.plainText().startsWith(record.attacker));
    // The only link allowed is the replay of fight 7. Runs without a link pass through value_or.
    for (const TextRun& run : line.runs())
        EXPECT_EQ(run.link.value_or("7"), "7");
}

void pass(TowerClimb& climb, int seconds) {
    for (int second = 0; second < seconds; ++second)
        climb.passSecond();
}

std::vector<int> pathOf(const TowerClimb& climb) {
    // Read from left to right: a floor lies in the slot of its number modulo 4, so slot 0 is the
    // right end.
    return {climb.floorInSlot(1), climb.floorInSlot(2), climb.floorInSlot(3), climb.floorInSlot(0)};
}

TEST(TowerRules, PathFillsFromTheLeftAndAnAbortedClimbGoesOn) {
    TowerClimb climb;
    climb.start();
    pass(climb, 23);
    EXPECT_THAT(pathOf(climb), ElementsAre(1, 2, 3, 4));
    // Second 24 finishes floor 4; the full path is cleared and floor 5 starts at the left.
    pass(climb, 1);
    EXPECT_THAT(pathOf(climb), ElementsAre(5, 0, 0, 0));

    pass(climb, 17);
    // After 41 seconds floor 7 is unfinished, and the stop waits for its end at second 42. The
    // next start goes on with floor 8, in slot 0.
    climb.requestStop();
    EXPECT_TRUE(climb.isRunning());
    pass(climb, 1);
    EXPECT_FALSE(climb.isRunning());
    climb.start();
    EXPECT_THAT(pathOf(climb), ElementsAre(0, 0, 0, 8));
}

TEST(TowerRules, EndsBelowTheTopAndAllowsTenStarts) {
    TowerClimb climb;
    climb.start();
    // 99 floors of 6 seconds take 594, so the climb still runs at 593.
    pass(climb, 593);
    EXPECT_TRUE(climb.isRunning());
    pass(climb, 1);
    for (int attempt = 2; attempt <= 10; ++attempt) {
        EXPECT_TRUE(climb.start());
        // A start at the top is accepted and counted, but there is nothing left to climb. The
        // eleventh is refused.
        EXPECT_FALSE(climb.isRunning());
    }
    EXPECT_EQ(climb.floorsClimbed(), 99);
    EXPECT_FALSE(climb.start());
}

TEST(TowerRules, TheStripUncoversTheHeightClimbed) {
    StageRig rig;
    auto& strip = Stage::get().content().add<TowerStrip>("progress");
    const auto reachedMarks = [&rig] {
        int reached = 0;
        for (int mark = 0; mark < 10; ++mark)
            reached += rig.get<Picture>("progress/mark" + str(mark)).source().endsWith("3905.png");
        return reached;
    };
    EXPECT_EQ(rig.get("progress/mask").areaInParent(), QRectF(70, 36, 533, 9));
    // The mask's left edge moves with the floors while its right edge stays at 605, as in 77 + 528
    // and 601 + 4. A mark counts as reached per ten full floors, so 99 still gives 9.
    const std::tuple<int, QRectF, int> floorsMaskAndMarks[] = {
        {1, {77, 36, 528, 9}, 0}, {10, {125, 36, 480, 9}, 1}, {90, {553, 36, 52, 9}, 9}, {99, {601, 36, 4, 9}, 9}};
    for (const auto& [floors, mask, marks] : floorsMaskAndMarks) {
        strip.showClimbed(floors);
        EXPECT_EQ(rig.get("progress/mask").areaInParent(), mask) << floors;
        EXPECT_EQ(reachedMarks(), marks) << floors;
    }
}

} // namespace
} // namespace velbor
