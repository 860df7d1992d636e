/*
 * Exercises three small input aids against the rig's clock. The Stepper fixture binds two buttons
 * to one number and records what the callback reports. The other tests count the frames of a
 * blinking highlight and the seconds of the chat cooldown.
 */
#include "stage/controls/button.h"
#include "tests/support/stage_rig.h"
#include "widgets/draw_rect.h"
#include "widgets/hero_zhan_shi_and_chat.h"
#include "widgets/simple_mouse_down_class.h"

namespace velbor {
namespace {

struct Stepper : testing::Test, StageRig {
    Stepper() {
        // The last two arguments bound the number: down stops at 1 and up at 20.
        screen.add<SimpleMouseDownClass>("stepper").addMouseDownEvent(
            screen.add<Button>("up", {.at = {100, 100}}), screen.add<Button>("down", {.at = {100, 200}}),
            [this](int number) { shown = number; }, 1, 20);
    }

    Node& screen = Stage::get().content().add<Node>("screen");
    int shown = 0;
};

TEST_F(Stepper, TapStepsOnceFromTheSharedNumber) {
    tap("down");
    EXPECT_EQ(shown, 1);
    tap("up");
    wait(1s);
    EXPECT_EQ(shown, 2);
    // The shared number is reset to 50, above the range, before each tap. Up then falls back to
    // the maximum of 20, while down only takes one off and gives 49.
    for (const auto& [control, result] : {std::pair{"up", 20}, {"down", 49}}) {
        SimpleMouseDownClass::getLastNumber() = 50;
        tap(control);
        EXPECT_EQ(shown, result);
    }
}

TEST_F(Stepper, HoldStepsEveryFrameUntilTheFingerLeaves) {
    hold("up", 500ms);
    Clock::get().advanceFrames(10);
    EXPECT_NEAR(shown, 11, 1);
    wait(1s);
    EXPECT_EQ(shown, 20);
    release();

    // The finger leaves before the hold starts stepping, so neither the second of waiting nor the
    // release elsewhere changes the number.
    hold("down", 100ms);
    moveTo({600, 400});
    wait(1s);
    release();
    EXPECT_EQ(shown, 20);
}

TEST(GuideHighlight, ShowsForTenFramesOfTwentyOne) {
    StageRig rig;
    auto& frame = Stage::get().content().add<DrawRect>("frame");
    frame.startMove(10, 20, 52, 27);
    std::string phases;
    for (int count = 0; count < 23; ++count) {
        Clock::get().advanceFrames(1);
        phases += rig.shows("frame/shape") ? '#' : '.';
    }
    // 10 frames on and 11 off make a period of 21, so frames 22 and 23 show again. The next frame
    // would show too, which makes its absence below the work of stopMove.
    EXPECT_EQ(phases, "##########...........##");
    frame.stopMove();
    Clock::get().advanceFrames(1);
    EXPECT_FALSE(rig.shows("frame/shape"));
}

TEST(ChatCooldown, CountsFiveSecondsOnceHoweverOftenItIsMade) {
    StageRig rig;
    auto& cooldown = HeroZhanShiAndChat::get();
    cooldown.initTimer();
    // A second timer would count twice as fast and leave 3 instead of 4 after one second.
    cooldown.initTimer();
    cooldown.startTimer();
    cooldown.isSendMsg = true;
    EXPECT_TRUE(cooldown.isCoolingDown());
    rig.wait(1s);
    EXPECT_EQ(cooldown.timerIndex, 4);
    rig.wait(4s);
    EXPECT_EQ(cooldown.timerIndex, HeroZhanShiAndChat::idle);
    EXPECT_FALSE(cooldown.isSendMsg);
    rig.wait(2s);
    EXPECT_EQ(cooldown.timerIndex, HeroZhanShiAndChat::idle);
}

} // namespace
} // namespace velbor
