/*
 * Checks that getInstance hands out a new component on each call, despite its name, and that the
 * hand exists only between createDragMC and removeHandMC. The component itself outlives its hand.
 */
#include "screens/army/guide/drag_move_movie_clip.h"
#include "stage/stage.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

struct DragHand : testing::Test, StageRig {};

TEST_F(DragHand, EachInstanceIsANewComponentWithNoHandUntilStarted) {
    auto first = dragMoveMovieClip::getInstance();
    auto second = dragMoveMovieClip::getInstance();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The stage takes the component over here, so the test goes on with the returned reference.
    auto& guide = Stage::get().content().adopt("xsPrompt", std::move(first));
    EXPECT_TRUE(guide.childNodes().empty());
    // Removing must also work while there is no hand.
    guide.removeHandMC();
    EXPECT_FALSE(find("xsPrompt/dragHandMC"));

    guide.createDragMC({40, 72}, {280, 100});
    EXPECT_EQ(get("xsPrompt/dragHandMC").pos(), QPointF(40, 72));
    guide.removeHandMC();
    settle();
    EXPECT_FALSE(find("xsPrompt/dragHandMC"));
    EXPECT_TRUE(find("xsPrompt")) << "the component stays, empty";
}

} // namespace
} // namespace velbor
