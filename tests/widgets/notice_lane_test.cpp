#include "tests/support/stage_rig.h"
#include "widgets/notice_lane.h"

namespace velbor {
namespace {

class NoticeLane : public testing::Test, public StageRig {
protected:
    NoticeLane() {
        lane.getGifDataList(ViewFaceUICom::GifList());
        lane.on(GifTextMoveUICom::MyDataMoveFinish, [this](const Event&) { ++finishes; });
    }

    void announce(const Markup& notice) {
        GifTextMoveUICom::wait(lane.serverDataArr, notice);
        lane.StartMoveArray();
    }

    void notify(const Markup& notice) {
        GifTextMoveUICom::wait(lane.dataArray, notice);
        lane.StartMoveArray(GifTextMoveUICom::Mode::unchanged);
    }

    QString scrolling() const { return get<Label>("lane/_richText").text(); }

    /// Every notice that shows from now until the lane hides.
    QStringList runDry() {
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
    wait(10s + 10ms);
    EXPECT_EQ(scrolling(), "#01");
    EXPECT_NEAR(get("lane/strip").x(), 410, 1);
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
    EXPECT_THAT(runDry(), ElementsAre("first", "second", "\uFFFC "));
    EXPECT_EQ(finishes, 1);
}

TEST_F(NoticeLane, EndlessNoticeDoesNotHoldUpTheNext) {
    announce(QString(60'000, u'长'));
    announce("next");
    EXPECT_THAT(runDry(), ElementsAre(HasText("长…"), "next"));
}

TEST_F(NoticeLane, AFloodOfNoticesKeepsOnlyTheNewestWaiting) {
    for (int notice = 1; notice <= 10'000; ++notice) {
        notify(str(notice));
        announce("a" + str(notice));
    }
    EXPECT_EQ(lane.dataArray.size(), GifTextMoveUICom::mostWaiting);
    EXPECT_EQ(lane.serverDataArr.size(), GifTextMoveUICom::mostWaiting);
    EXPECT_EQ(lane.serverDataArr.front().source(), "a9981");
    EXPECT_EQ(lane.dataArray.back().source(), "10000");
}

} // namespace
} // namespace velbor
