/*
 * Steps two gain animations frame by frame: queued item lists take turns, the next one starting
 * once the one before has risen, and a single amount shows its sign, unit and colour.
 */
#include "widgets/gain_animations.h"

#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

TEST(GainAnimations, ListsRiseOneAfterAnother) {
    StageRig rig;
    auto& gains = Stage::get().content().add<GetItemsAni>("gains");
    gains.setContent(json(R"([["A", 3], ["B", 1]])"));
    // An empty list takes no turn, so C follows directly on A and B.
    gains.setContent(json("[]"));
    gains.setContent(json(R"([["C", 2]])"));

    Clock::get().advanceFrames(30);
    EXPECT_EQ(rig.textOf("gains"), "A X3\nB X1\n");
    // A list starts at y 550, as C does below, so 490 after 30 frames is 2 a frame on average.
    EXPECT_EQ(gains.pos(), QPointF(650, 490));
    Clock::get().advanceFrames(1 + 31);
    EXPECT_EQ(rig.textOf("gains"), "C X2\n");
    EXPECT_EQ(gains.y(), 550);
    Clock::get().advanceFrames(31);
    EXPECT_FALSE(gains.isVisible());
}

TEST(GainAnimations, AmountCarriesItsUnitAndColour) {
    StageRig rig;
    Stage::get().content().add<GetDataAni>("gain", 2).setContent(150);
    EXPECT_EQ(rig.textOf("gain"), "+150战功\n");
    EXPECT_EQ(rig.get<Label>("gain/content").style().colour, 0xB91AE6u);
}

} // namespace
} // namespace velbor
