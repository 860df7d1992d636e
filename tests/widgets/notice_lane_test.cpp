/*
 * Drives GifTextMoveUICom, a lane in which notices scroll by one at a time, through its two
 * queues: serverDataArr for announcements and dataArray for ordinary notices. A caller puts Markup
 * into a queue with the static wait() and then calls StartMoveArray; the crossing begins 10 ms
 * later. Once nothing is left, the lane hides and sends MyDataMoveFinish. The tests step the rig's
 * clock and read the text, the strip's x and the number of paints, and a second fixture repeats
 * one crossing at several window scales.
 */
#include "stage/stage_view.h"
#include "tests/support/stage_rig.h"
#include "widgets/notice_lane.h"

namespace velbor {
namespace {

class NoticeLane : public testing::Test, public StageRig {
protected:
    NoticeLane() {
        // The lane needs the face list to turn the codes of announcements into pictures.
        lane.getGifDataList(ViewFaceUICom::GifList());
        lane.on(GifTextMoveUICom::MyDataMoveFinish, [this](const Event&) { ++finishes; });
    }

    void announce(const Markup& notice) {
        GifTextMoveUICom::wait(lane.serverDataArr, notice);
        lane.StartMoveArray();
    }

    // Unlike announce(), this asks for the mode that leaves face codes as typed.
    void notify(const Markup& notice) {
        GifTextMoveUICom::wait(lane.dataArray, notice);
        lane.StartMoveArray(GifTextMoveUICom::Mode::unchanged);
    }

    QString scrolling() const { return get<Label>("lane/_richText").text(); }

    /// Every notice that shows from now until the lane hides.
    QStringList runDry() {
        // Looks once a second for at most 200 seconds, so a lane that does not hide cannot hang
        // the test. A text that comes twice is listed once, and empty text is passed over.
        QStringList seen;
        for (int second = 0; second < 200 && lane.isVisible(); ++second, wait(1s))
            if (!scrolling().isEmpty() && !seen.contains(scrolling()))
                seen += scrolling();
        return seen;
    }

    GifTextMoveUICom& lane = Stage::get().content().add<GifTextMoveUICom>("lane");
    int finishes = 0;
};

TEST_F(NoticeLane, NoticeCrossesAtFortyPixelsASecondAndTheLaneHides) {
    notify("#01");
    // The extra 10 ms is the pause before the strip moves; 10 s at 40 a second then brings it from
    // 810 to 410.
    wait(10s + 10ms);
    EXPECT_EQ(scrolling(), "#01");
    EXPECT_NEAR(get("lane/strip").x(), 410, 1);
    // This is false while a notice crosses and true once the lane is free, which is the reverse of
    // how the name reads.
    EXPECT_FALSE(lane.isPlayTextMoving());
    wait(12s);
    EXPECT_TRUE(lane.isPlayTextMoving());
    EXPECT_FALSE(lane.isVisible());
    EXPECT_EQ(finishes, 1);
}

TEST_F(NoticeLane, ANoticeIsPaintedAgainOnlyWhenItComesToTheNextPixel) {
    notify("#01");
    wait(1s);
    // At 40 pixels a second on a screen of the stage's own size, 40 frames of the 60 move it.
    const int paints = paintsOver(2s);
    // 2 s at 40 pixels a second is 80 paints, give or take 2 at the ends.
    EXPECT_GE(paints, 78);
    EXPECT_LE(paints, 82);
    EXPECT_NEAR(get("lane/strip").x(), 810 - 3 * 40, 1);
    EXPECT_EQ(get("lane/strip").x(), std::round(get("lane/strip").x()));
}

TEST_F(NoticeLane, AnnouncementsCutANoticeShortAndGoFirstInTheirOwnMode) {
    notify("cut");
    notify("#01");
    wait(1s);
    announce("first");
    wait(20ms);
    announce("");
    announce("second");
    // The notice "cut" is gone for good, but "first" keeps its turn when "second" arrives, so an
    // announcement interrupts a notice and not another announcement. The waiting #01 now runs in
    // the announcements' mode and shows as a picture with a trailing space.
    EXPECT_THAT(runDry(), ElementsAre("first", "second", "\uFFFC "));
    EXPECT_EQ(finishes, 1);
}

TEST_F(NoticeLane, EndlessNoticeDoesNotHoldUpTheNext) {
    announce(QString(60'000, u'长'));
    announce("next");
    // In runDry's 200 seconds the strip covers 8000 pixels, far fewer than 60,000 characters need,
    // so "next" is seen only because the long text is cut and ends in an ellipsis.
    EXPECT_THAT(runDry(), ElementsAre(HasText("长…"), "next"));
}

TEST_F(NoticeLane, AFloodOfNoticesKeepsOnlyTheNewestWaiting) {
    for (int notice = 1; notice <= 10'000; ++notice) {
        notify(str(notice));
        announce("a" + str(notice));
    }
    EXPECT_EQ(lane.dataArray.size(), GifTextMoveUICom::mostWaiting);
    EXPECT_EQ(lane.serverDataArr.size(), GifTextMoveUICom::mostWaiting);
    // The oldest are dropped first: a9981 to a10000 remain, 20 in all.
    EXPECT_EQ(lane.serverDataArr.front().source(), "a9981");
    EXPECT_EQ(lane.dataArray.back().source(), "10000");
}

/// A lane in windows of other sizes than the stage's, and of fractional densities.
class NoticeLaneInAWindow : public testing::TestWithParam<QSize>, public StageRig {
protected:
    NoticeLaneInAWindow() : StageRig(GetParam()) {}

    GifTextMoveUICom& lane = Stage::get().content().add<GifTextMoveUICom>("lane", {.at = {220, 72}});
};

TEST_P(NoticeLaneInAWindow, ANoticeStepsOnePixelOfTheWindowAtATimeAndEndsOnTime) {
    // Window pixels for one unit of the stage, taken from the tighter side: 2400x1080 gives
    // min(1.92, 1.66) = 1.66.
    const double pixels = std::min(GetParam().width() / 1250.0, GetParam().height() / 650.0);
    auto& strip = get<TextMoveUICom>("lane/strip");
    // Where the window paints it: at the whole pixel nearest to where it stands.
    const auto painted = [&] {
        return qRound(strip.parentItem()->deviceTransform(window().viewportTransform()).map(strip.pos()).x());
    };
    std::optional<Millis> ended, finished;
    double endedAt = 0;
    strip.on(TextMoveUICom::onMoveComplete, [&](const Event&) { ended = Clock::get().now(), endedAt = strip.x(); });
    lane.on(GifTextMoveUICom::MyDataMoveFinish, [&](const Event&) { finished = Clock::get().now(); });
    GifTextMoveUICom::wait(lane.dataArray, Markup{"#01"});
    lane.StartMoveArray(GifTextMoveUICom::Mode::unchanged);
    const Millis started = Clock::get().now() + 10ms;
    wait(10ms);
    ASSERT_TRUE(strip.isMoving());
    EXPECT_EQ(strip.x(), 810);

    // Frame by frame, painted as in the game: every frame that moves it comes to another pixel, and only those paint.
    const int mostPerFrame = static_cast<int>(std::ceil(pixels * 40 / Clock::framesPerSecond));
    int paints = 0, steps = 0;
    // The 30 s limit ends the loop if the strip never arrives; a full crossing takes 21.05 s.
    for (int frame = 0; frame < 30 * Clock::framesPerSecond && !ended; ++frame) {
        const double x = strip.x();
        const int before = painted();
        paints += paintsOver(17ms);
        // The last frame's paint is already counted but its step is not, so paints may end one
        // ahead of steps, which the tolerance of 1 below allows.
        if (ended)
            break;
        const int step = before - painted();
        EXPECT_LE(strip.x(), x);
        EXPECT_GE(strip.x(), -32);
        EXPECT_EQ(step > 0, strip.x() != x) << "at x " << x;
        EXPECT_LE(step, mostPerFrame);
        steps += step > 0;
    }
    EXPECT_NEAR(paints, steps, 1);
    // The strip cannot step more often than there are frames, 21.05 x 60 = 1263, nor more often
    // than there are pixels to cross. At 1250x650 the 842 pixels are the limit; at 2400x1080 there
    // are about 1399, so the frames are.
    EXPECT_NEAR(steps, std::min(21.05 * Clock::framesPerSecond, 842 * pixels), 0.01 * steps + 2);

    // It ends at -w after (810 + w) / 10 x 250 ms, and the lane frees itself on that frame.
    ASSERT_TRUE(ended);
    EXPECT_EQ(endedAt, -32);
    EXPECT_GE(*ended - started, Millis{(810 + 32) * 25});
    EXPECT_LT(*ended - started, Millis{(810 + 32) * 25} + 17ms);
    EXPECT_EQ(finished, ended);
    EXPECT_FALSE(lane.isVisible());
}

// The sizes give scales of 1, 1.66, 1.54, 0.82 and 0.77, so the strip is checked at whole,
// enlarged and reduced density. Each size also names its test, as in 1024x768.
INSTANTIATE_TEST_SUITE_P(Windows, NoticeLaneInAWindow,
    testing::Values(QSize{1250, 650}, QSize{2400, 1080}, QSize{1920, 1080}, QSize{1024, 768}, QSize{960, 540}),
    [](const auto& size) { return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height()); });

} // namespace
} // namespace velbor
