#include "stage/drawn_together.h"
#include "stage/label.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

/// Three lines over a point, as over a figure of the crowd, glowing as one; far enough apart that their glows do not
/// meet, so that they look the same painted each by itself or together.
struct Lines {
    explicit Lines(Node& on) : group(on.add<Node>("lines", {.at = {300, 200}})) {
        group.setStretch(1, 1.5);
        group.setEffects(theme::blackGlow);
    }

    Node& group;
    DrawnTogether& together = group.add<DrawnTogether>("together");
    std::array<Label*, 3> lines{
        &group.add<Label>("name", {.at = {-50, 0}, .size = {100, 18}, .text = "路人1", .align = Align::centre}),
        &group.add<Label>("rank", {.at = {-50, -30},
                                      .size = {100, 18},
                                      .text = "营长3★",
                                      .style = theme::value.bold().coloured(0xE50706),
                                      .align = Align::centre}),
        &group.add<Label>("group", {.at = {-120, -60},
                                       .size = {250, 18},
                                       .text = "【青岚支队】",
                                       .style = theme::value.coloured(0xEFD520),
                                       .align = Align::centre})};

    void join() {
        for (Label* line : lines)
            together.join(*line);
    }
};

TEST(DrawnTogether, LinesPaintedAsOnePictureLookAsEachPaintedByItselfAndFollowWhatTheySay) {
    StageRig rig;
    Lines alone{Stage::get().content()};
    const auto seen = [&] { return rig.screenshot().copy(100, 50, 400, 250); };
    const auto eachByItself = [&] {
        std::vector<QImage> pictures{seen()};
        alone.lines[1]->hide();
        pictures.push_back(seen());
        alone.lines[0]->setText("路人22");
        pictures.push_back(seen());
        alone.lines[1]->show();
        alone.lines[0]->setText("路人1");
        return pictures;
    }();

    alone.join();
    rig.frame();
    for (const Label* line : alone.lines)
        EXPECT_TRUE(line->bakedPixmap().isNull()) << "a line painted with the others paints nothing itself";
    EXPECT_FALSE(alone.together.bakedPixmap().isNull());
    EXPECT_EQ(seen(), eachByItself[0]);
    const qint64 allThree = alone.together.bakedPixmap().cacheKey();
    alone.lines[1]->hide();
    EXPECT_EQ(seen(), eachByItself[1]) << "a line hidden is left out";
    alone.lines[0]->setText("路人22");
    EXPECT_EQ(seen(), eachByItself[2]) << "a line that says something else is painted anew";
    EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0);

    // The same lines where they stood are the same picture, as they were before or as another's.
    alone.lines[1]->show();
    alone.lines[0]->setText("路人1");
    rig.frame();
    EXPECT_EQ(alone.together.bakedPixmap().cacheKey(), allThree);
    Lines twin{Stage::get().content().add<Node>("elsewhere", {.at = {0, 300}})};
    twin.join();
    rig.frame();
    EXPECT_EQ(twin.together.bakedPixmap().cacheKey(), allThree);

    // A line that goes is no longer painted; what it leaves paints on.
    delete alone.lines[2];
    EXPECT_EQ(alone.together.parts().size(), 2u);
    rig.settle();
    EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0);
}

TEST(DrawnTogether, ALineThatMovesOrIsStretchedIsPaintedWhereItNowStands) {
    StageRig rig;
    Lines lines{Stage::get().content()};
    const auto seen = [&] { return rig.screenshot().copy(100, 50, 400, 250); };
    const auto movedAndStretched = [&](QPointF at, double stretch) {
        lines.lines[0]->setPos(at);
        lines.lines[2]->setStretch(stretch, 1);
        return seen();
    };
    const QImage eachByItself = movedAndStretched({-50, 40}, 0.5);
    movedAndStretched({-50, 0}, 1);

    lines.join();
    rig.frame();
    EXPECT_EQ(movedAndStretched({-50, 40}, 0.5), eachByItself);
    EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0) << "the window repaints where the lines stood and where they stand";
}

} // namespace
} // namespace velbor
