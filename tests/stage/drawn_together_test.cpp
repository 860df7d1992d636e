#include "stage/baking_turns.h"
#include "stage/drawn_together.h"
#include "stage/label.h"
#include "stage/shapes.h"
#include "stage/stage_view.h"
#include "tests/support/stage_rig.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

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

/// Paints first, over the whole stage, and while it is on leaves the frame no time for baking, as a busy phone's
/// frame may have none: a picture that changed then shows its earlier one until its turn between frames.
struct FrameWithoutTime final : Node {
    FrameWithoutTime() {
        setFlag(ItemHasNoContents, false);
        setSize(Stage::bounds.size());
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (on)
            BakingTurns::get().spent = BakingTurns::inAFrame;
    }
    bool on = false;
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
    alone.lines[1]->hide();
    const QImage withoutRank = seen();
    alone.lines[1]->show();
    delete alone.lines[1];
    EXPECT_EQ(alone.together.parts().size(), 2u);
    EXPECT_EQ(seen(), withoutRank);
}

/// How far apart two pictures of one size are, in the channel that differs most, of the pixel that differs most.
int mostApart(const QImage& one, const QImage& other) {
    int most = one.size() == other.size() ? 0 : 255;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y)
        for (int x = 0; x < std::min(one.width(), other.width()); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            most = std::max(
                {most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    return most;
}

/// A figure that leans to one side of its upright, counting how often it is drawn from its strokes.
class Leaning final : public Drawn {
public:
    Leaning() { redraw(body, 7); }
    int draws = 0;

protected:
    void draw(QPainter& painter) const override {
        ++const_cast<Leaning*>(this)->draws;
        painter.fillRect(body, QColor{0xC0, 0x40, 0x20});
        painter.fillRect(QRectF{body.topLeft(), QSizeF{8, 8}}, Qt::yellow);
    }

private:
    static constexpr QRectF body{5, -70, 30, 55};
};

TEST(DrawnTogether, AShadowPaintedBeneathAFigureLooksAsWhenItPaintedItselfFacingEitherWay) {
    StageRig rig;
    // As a walker of the crowd: the shadow an ellipse round the avatar's feet, beside the figure, which turns.
    auto& avatar = Stage::get().content().add<Node>("avatar", {.at = {300, 300}});
    auto& shadow = avatar.add<Box>(
        "shadow", {.at = {-27, -9}, .size = {54, 18}, .fill = 0x202020, .fillAlpha = 0.5, .ellipse = true});
    auto& figure = avatar.add<Leaning>("figure");
    const auto seen = [&] { return rig.screenshot().copy(200, 200, 200, 140); };
    const auto facingLeft = [&](bool left) {
        figure.setTransform(QTransform::fromScale(left ? -1 : 1, 1));
        return seen();
    };
    const QImage rightByItself = facingLeft(false);
    const QImage leftByItself = facingLeft(true);
    shadow.hide();
    const QImage figureAlone = facingLeft(false);
    shadow.show();
    figure.setPos(12, 0);
    const QImage movedByItself = seen();
    figure.setPos(0, 0);
    figure.hide();
    const QImage shadowAlone = seen();
    figure.show();
    ASSERT_NE(rightByItself, leftByItself);

    figure.paintBeneath(shadow);
    figure.draws = 0;
    EXPECT_EQ(seen(), rightByItself);
    EXPECT_TRUE(shadow.bakedPixmap().isNull()) << "the shadow paints nothing itself";
    const QImage right = figure.bakedPixmap().toImage();
    // Its antialiased edge is not quite the same turned round: two pixels of it differ by one part in 255.
    EXPECT_LE(mostApart(facingLeft(true), leftByItself), 1);
    EXPECT_EQ(figure.bakedPixmap().toImage(), right.mirrored(true, false)) << "turned round, it is the same picture";
    EXPECT_EQ(figure.draws, 1) << "the figure turned is its picture mirrored, not drawn again";
    EXPECT_EQ(figure.areaOnStage(), figure.mapRectToScene(QRectF{5, -70, 30, 55})) << "the shadow takes no taps";

    facingLeft(false);
    figure.setPos(12, 0);
    EXPECT_EQ(seen(), movedByItself) << "a figure that moves beside its shadow paints it where it stands";
    figure.setPos(0, 0);
    shadow.hide();
    EXPECT_EQ(seen(), figureAlone) << "a shadow hidden is left out";
    shadow.show();
    delete &figure;
    EXPECT_EQ(seen(), shadowAlone) << "what outlives the figure paints itself again";

    // The shadow goes first as its avatar goes, lowest child first: a figure that outlives it is drawn without it.
    auto& again = avatar.add<Leaning>("again");
    again.paintBeneath(shadow);
    EXPECT_EQ(seen(), rightByItself);
    delete &shadow;
    EXPECT_EQ(seen(), figureAlone);
    delete &avatar;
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
}

TEST(DrawnTogether, TheWindowRepaintsWhereTheLinesStoodAndStandWhetherTheirBakeIsPutOffOrNot) {
    // The window paints only where something asks for it, as a player's does. Each change is painted in one frame,
    // with no time for baking or with all it needs, and then the turns between frames bake what waits.
    const struct {
        const char* what;
        std::function<void(Lines&)> change;
    } cases[] = {
        {"a line that moves",
            [](Lines& lines) {
                lines.lines[0]->setPos({-50, 40});
            }},
        {"a line stretched", [](Lines& lines) { lines.lines[2]->setStretch(0.5, 1); }},
        {"a line hidden", [](Lines& lines) { lines.lines[1]->hide(); }},
        {"the widest line hidden", [](Lines& lines) { lines.lines[2]->hide(); }},
        {"a line that says more", [](Lines& lines) { lines.lines[0]->setText("路人22222222"); }},
        {"the widest line gone", [](Lines& lines) { delete lines.lines[2]; }},
        {"the lines moved with their figure as one says less",
            [](Lines& lines) {
                lines.group.moveBy(-37, 23);
                lines.lines[2]->setText("【青】");
            }},
        {"a line that moves twice before its turn",
            [](Lines& lines) {
                lines.lines[0]->setPos({-50, 40});
                QCoreApplication::processEvents();
                lines.lines[0]->setPos({-150, 70});
            }},
    };
    for (const bool timeForBaking : {false, true})
        for (const auto& [what, change] : cases) {
            SCOPED_TRACE(std::string{what} + (timeForBaking ? ", baked at once" : ", its bake put off"));
            StageRig rig;
            auto& busy = Stage::get().content().add<FrameWithoutTime>("busy");
            busy.setZValue(-1);
            Lines lines{Stage::get().content()};
            lines.join();
            rig.screenshot();
            QWidget& viewport = *rig.window().viewport();
            viewport.setUpdatesEnabled(true);
            QCoreApplication::processEvents();
            ASSERT_EQ(rig.pixelsAstrayFromWhole(), 0);

            busy.on = !timeForBaking;
            {
                std::optional<Drawn::BakeEverything> everything;
                if (timeForBaking)
                    everything.emplace();
                change(lines);
                QCoreApplication::processEvents();
            }
            busy.on = false;
            EXPECT_EQ(lines.together.isUpToDate(), timeForBaking);
            for (int turn = 0; turn < 4 && !lines.together.isUpToDate(); ++turn)
                rig.settle();
            rig.settle();
            EXPECT_TRUE(lines.together.isUpToDate());
            EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0) << "pixels that differ from the stage painted whole";
            viewport.setUpdatesEnabled(false);
        }
}

} // namespace
} // namespace velbor
