#include "stage/clip.h"
#include "stage/label.h"
#include "stage/shapes.h"
#include "stage/stage_view.h"
#include "tests/support/stage_rig.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>

#include <functional>
#include <optional>

namespace velbor {
namespace {

constexpr QRgb red = 0xFFFF0000;
constexpr QRgb black = 0xFF000000;

/// A banner over most of the stage, first over its left half and then over all of it. It glows, so that baking it
/// takes longer than any frame may spend; halos are costly on a picture this size.
ClipClass banner() {
    return ClipFile::parse(R"({
        "parts": {
            "half": "<rect x='0' y='0' width='500' height='400' fill='#ff0000'/>",
            "whole": "<rect x='0' y='0' width='1000' height='400' fill='#ff0000'/>"},
        "clips": {"banner": {"frames": 2, "layers": [
            {"part": "half", "keys": [{"frame": 1}, {"frame": 2, "part": "whole"}]}]}}})")
        ->findClass("banner");
}

Clip& showBanner(QPointF at) {
    auto& clip = Stage::get().content().add<Clip>("banner", {.at = at, .of = banner()});
    clip.setEffects({.glow = {.colour = 0xFFFFFF, .radius = 12}});
    clip.gotoAndStop(1);
    return clip;
}

TEST(Baking, AChangeThatCostsMoreThanAFrameShowsTheEarlierPictureUntilItsTurn) {
    StageRig rig{{2500, 1300}};
    Clip& clip = showBanner({100, 100});
    const QPoint rightHalf{2 * 900, 2 * 300};
    // Nothing to show yet: it is baked at once, however long that takes.
    EXPECT_EQ(rig.frame().pixel(2 * 200, 2 * 300), red);
    EXPECT_TRUE(clip.isUpToDate());

    clip.gotoAndStop(2);
    EXPECT_EQ(rig.frame().pixel(rightHalf), black) << "the left half stands in";
    EXPECT_FALSE(clip.isUpToDate());
    rig.settle();
    EXPECT_EQ(rig.frame().pixel(rightHalf), red) << "baked between the frames";
    EXPECT_TRUE(clip.isUpToDate());

    // One grown while it waits shows its earlier picture grown.
    clip.gotoAndStop(1);
    rig.screenshot();
    clip.setStretch(1.5, 1);
    const QImage grown = rig.frame();
    EXPECT_FALSE(clip.isUpToDate());
    EXPECT_EQ(grown.pixel(2 * 800, 2 * 300), red);
    EXPECT_EQ(grown.pixel(2 * 900, 2 * 300), black);

    // A picture of the screen waits for nothing.
    clip.setStretch(1, 1);
    clip.gotoAndStop(2);
    EXPECT_EQ(rig.screenshot().pixel(rightHalf), red);
    EXPECT_TRUE(clip.isUpToDate());
}

TEST(Baking, TurnsComeInTheOrderOfWaitingAndEachGetsOn) {
    StageRig rig{{2500, 1300}};
    Clip& first = showBanner({0, 0});
    Clip& second = showBanner({0, 200});
    Clip& gone = showBanner({0, 100});
    rig.frame();
    for (Clip* clip : {&first, &second, &gone})
        clip->gotoAndStop(2);
    rig.frame();
    gone.remove();

    for (int turn = 0; turn < 2 && !second.isUpToDate(); ++turn) {
        // One turn, and no frame but the one drawn here.
        Clock::get().advance(0ms);
        rig.frame();
        EXPECT_TRUE(first.isUpToDate()) << "it waited first";
    }
    EXPECT_TRUE(second.isUpToDate()) << "every turn bakes at least one, and one that is gone takes no turn";
}

TEST(Baking, AFigureThatTurnsRoundIsNotDrawnAgain) {
    StageRig rig{{2500, 1300}};
    Clip& clip = showBanner({1150, 100});
    rig.frame();
    clip.setMirrored(true);
    const QImage turned = rig.frame();
    EXPECT_TRUE(clip.isUpToDate()) << "the mirrored picture is at hand";
    EXPECT_EQ(turned.pixel(2 * 1100, 2 * 300), red);
    EXPECT_EQ(turned.pixel(2 * 1200, 2 * 300), black);
}

TEST(Baking, AFigureThatTurnsRoundAndBackWhileItWaitsShowsItsOwnSideAgain) {
    StageRig rig{{2500, 1300}};
    // Drawn by a function of its own, so that no picture of it is shared, and it waits to be drawn again turned round.
    auto& drawing = Stage::get().content().add<Drawing>(
        "wide", {.at = {600, 100}, .size = {500, 400}, .paint = [](QPainter& painter) {
                     painter.fillRect(QRectF{0, 0, 500, 400}, Qt::red);
                 }});
    drawing.setEffects({.glow = {.colour = 0xFFFFFF, .radius = 12}});
    rig.frame();

    drawing.setMirrored(true);
    const QImage turned = rig.frame();
    EXPECT_FALSE(drawing.isUpToDate());
    EXPECT_EQ(turned.pixel(2 * 300, 2 * 300), red) << "its earlier picture, turned round";
    EXPECT_EQ(turned.pixel(2 * 800, 2 * 300), black);

    drawing.setMirrored(false);
    const QImage back = rig.frame();
    EXPECT_EQ(back.pixel(2 * 800, 2 * 300), red);
    EXPECT_EQ(back.pixel(2 * 300, 2 * 300), black);
    rig.settle();
    EXPECT_EQ(rig.frame().pixel(2 * 300, 2 * 300), black);
    EXPECT_TRUE(drawing.isUpToDate());
}

TEST(Baking, OneThatWaitsGetsOnThoughWhatWasBakedBeforeItIsOutOfSight) {
    StageRig rig{{2500, 1300}};
    Clip& gone = showBanner({0, 0});
    Clip& stays = showBanner({0, 200});
    rig.frame();
    for (Clip* clip : {&gone, &stays})
        clip->gotoAndStop(2);
    rig.frame();
    // From now on the window paints only when something asks for it, as a player's does.
    rig.window().viewport()->setUpdatesEnabled(true);
    // It walks off the stage while it waits, and the frame that this asks for no longer draws it.
    gone.setPos(-3000, 0);
    QCoreApplication::processEvents();
    for (int turn = 0; turn < 4 && !stays.isUpToDate(); ++turn)
        rig.settle();
    EXPECT_TRUE(stays.isUpToDate());
}

TEST(Baking, WhatAStandInCoveredIsPaintedAgainWhenTheNodeHasShrunk) {
    StageRig rig{{2500, 1300}};
    auto& drawing = Stage::get().content().add<Drawing>(
        "rules", {.at = {100, 100}, .size = {500, 400}, .paint = [](QPainter& painter) {
                      painter.fillRect(QRectF{0, 0, 500, 400}, Qt::red);
                  }});
    drawing.setEffects({.glow = {.colour = 0xFFFFFF, .radius = 12}});
    rig.frame();
    // From now on the window paints only when something asks for it, as a player's does.
    QWidget& viewport = *rig.window().viewport();
    viewport.setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    const auto onScreen = [&] { return QGuiApplication::primaryScreen()->grabWindow(rig.window().winId()).toImage(); };
    // Below the shrunk node and its margin, inside what it was.
    const QPoint belowIt{2 * 300, 2 * 400};
    ASSERT_EQ(onScreen().size(), QSize(2500, 1300));
    ASSERT_EQ(onScreen().pixel(belowIt), red);

    drawing.setSize({500, 100});
    QCoreApplication::processEvents();
    EXPECT_FALSE(drawing.isUpToDate());
    EXPECT_EQ(onScreen().pixel(belowIt), red) << "the earlier picture stands in while the new one waits";
    for (int turn = 0; turn < 4 && !drawing.isUpToDate(); ++turn)
        rig.settle();
    ASSERT_TRUE(drawing.isUpToDate());
    EXPECT_EQ(onScreen().pixel(2 * 300, 2 * 150), red);
    EXPECT_EQ(onScreen().pixel(belowIt), black) << "the earlier, taller picture is wiped away";
}

TEST(Baking, ANodeThatDropsItsCallbacksKeepsItsTurn) {
    StageRig rig{{2500, 1300}};
    Clip& clip = showBanner({100, 100});
    rig.frame();
    clip.gotoAndStop(2);
    rig.frame();
    // From now on the window paints only when something asks for it, as a player's does.
    rig.window().viewport()->setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    clip.dropCallbacks();
    rig.settle();
    EXPECT_TRUE(clip.isUpToDate());
}

TEST(Baking, AStandInIsFittedToAStretchedFigureThatIsRotated) {
    StageRig rig{{2500, 1300}};
    Clip& clip = showBanner({700, 50});
    clip.setStretch(1.5, 1);
    rig.screenshot();

    clip.setRotation(90);
    const QImage standIn = rig.frame();
    EXPECT_FALSE(clip.isUpToDate());
    const QImage own = rig.screenshot();
    int reds = 0;
    int astray = 0;
    for (int y = 0; y < own.height(); y += 10)
        for (int x = 0; x < own.width(); x += 10) {
            reds += own.pixel(x, y) == red;
            astray += (own.pixel(x, y) == red) != (standIn.pixel(x, y) == red);
        }
    EXPECT_GT(reds, 1000);
    EXPECT_LT(astray, reds / 20) << "only its edges differ";
}

/// Moves six figures across each other on a phone's window, frame by frame, the first glowing from the start or from
/// the frame `lit`, and counts the pixels that differ from the stage painted whole. Frames that repaint several
/// rectangles go to `many`.
int astrayAfterCrossing(std::optional<int> lit, int& many) {
    // A phone's window, on which the stage stands between black margins.
    StageRig rig{{2400, 1080}};
    auto& content = Stage::get().content();
    content.add<Drawing>("ground", {.size = {Stage::width, Stage::height}, .paint = [](QPainter& painter) {
                                        QLinearGradient shade{0, 0, Stage::width, Stage::height};
                                        shade.setColorAt(0, Qt::darkGreen);
                                        shade.setColorAt(1, Qt::darkYellow);
                                        painter.fillRect(Stage::bounds, shade);
                                    }});
    std::vector<Drawing*> figures;
    for (int index = 0; index < 6; ++index)
        figures.push_back(&content.add<Drawing>(QString::number(index),
            {.at = {80.0 + 220 * index, 100.0 + 70 * index}, .size = {80, 120}, .paint = [](QPainter& painter) {
                 painter.setPen(Qt::NoPen);
                 painter.setBrush(QColor{200, 40, 40, 160});
                 painter.drawEllipse(QRectF{0, 0, 80, 120});
             }}));
    // Its halo reaches far beyond what it draws.
    const auto glow = [&] { figures[0]->setEffects({.glow = {.colour = 0xFFFFFF, .radius = 12}}); };
    if (!lit)
        glow();
    rig.screenshot();
    rig.settle();

    struct Parts final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            many += event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().rectCount() > 1;
            return false;
        }
        int many = 0;
    } parts;
    QWidget& viewport = *rig.window().viewport();
    viewport.setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    viewport.installEventFilter(&parts);
    // They cross each other, and the last crosses the stage's right edge into the margin.
    for (int step = 0; step < 12; ++step) {
        for (std::size_t index = 0; index < figures.size(); ++index)
            figures[index]->moveBy(index % 2 ? 9 : -6, index % 3 ? 4 : -4);
        if (step == lit)
            glow();
        // As in the game, what falls due after a frame runs with the moves of the next one, and then it is painted.
        Clock::get().advance(0ms);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    rig.settle();
    viewport.removeEventFilter(&parts);
    many = parts.many;
    return rig.pixelsAstrayFromWhole();
}

TEST(Baking, AFrameThatRepaintsOnlyWhatChangedShowsWhatAWholeFrameShows) {
    for (const std::optional<int> lit : {std::optional<int>{}, std::optional<int>{4}}) {
        SCOPED_TRACE(lit ? "the glow lit while it moves" : "glowing from the start");
        int many = 0;
        EXPECT_EQ(astrayAfterCrossing(lit, many), 0)
            << "pixels that differ from the stage painted whole, between black margins";
        EXPECT_GT(many, 6) << "frames that repaint several rectangles";
    }
}

TEST(Baking, WhatFadesOutAndGoesInOneTurnLeavesNothingOnTheWindow) {
    // A fade's last frame is painted, and then in one turn it ends and its node goes: so the numbers of a changed
    // piece of equipment, or an income that rises away, remove themselves.
    const struct {
        const char* what;
        std::function<void(Node& numbers, Node& line)> end;
    } cases[] = {
        {"removed as it shows", [](Node& numbers, Node&) { numbers.remove(); }},
        {"faded out and hidden",
            [](Node& numbers, Node&) {
                numbers.setOpacity(0);
                numbers.hide();
            }},
        {"faded out and removed",
            [](Node& numbers, Node&) {
                numbers.setOpacity(0);
                numbers.remove();
            }},
        {"its line faded out and then removed with it",
            [](Node& numbers, Node& line) {
                line.setOpacity(0);
                numbers.remove();
            }},
        {"risen, faded out and removed",
            [](Node& numbers, Node&) {
                numbers.moveBy(0, -40);
                numbers.setOpacity(0);
                numbers.remove();
            }},
    };
    for (const auto& [what, end] : cases) {
        SCOPED_TRACE(what);
        StageRig rig;
        Stage::get().content().add<Drawing>(
            "ground", {.size = {Stage::width, Stage::height}, .paint = [](QPainter& painter) {
                           painter.fillRect(Stage::bounds, QColor{30, 90, 60});
                       }});
        auto& numbers = Stage::get().popUps().add<Node>("numbers", {.at = {500, 270}, .size = {180, 70}});
        Label& line = numbers.add<Label>("line", {.text = "攻击: +25", .style = theme::overlay.sized(36).bold()});
        // Its last frame, as a busy one that came late painted it.
        numbers.setOpacity(0.35);
        rig.screenshot();
        QWidget& viewport = *rig.window().viewport();
        viewport.setUpdatesEnabled(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(rig.pixelsAstrayFromWhole(), 0);
        end(numbers, line);
        Clock::get().advanceFrames(1);
        QCoreApplication::processEvents();
        rig.settle();
        EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0) << "pixels that differ from the stage painted whole";
        viewport.setUpdatesEnabled(false);
    }
}

TEST(Baking, WhatGoesHasTheWindowPaintAgainOnlyWhereItShowed) {
    struct PaintedPixels final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
                    pixels += part.width() * part.height();
            return false;
        }
        int pixels = 0;
    };
    const struct {
        const char* what;
        /// Comes after the numbers have been painted, if they are.
        std::function<void()> before;
        bool isPainted;
        bool showsAsItGoes = false;
    } cases[] = {
        {"shown as it goes, so that where it painted is painted over", [] {}, true, true},
        {"never painted, as one made and taken down in one turn", [] {}, false},
        {"under a node that covers the stage",
            [] {
                Stage::get()
                    .popUps()
                    .add<Box>("curtain", {.size = {Stage::width, Stage::height}, .fill = 0x000000})
                    .setCoversStage(true);
            },
            true},
        {"beneath a modal box, whose veil keeps the picture of what lay beneath",
            [] {
                Stage::get()
                    .popUps()
                    .add<Box>("box", {.at = {100, 100}, .size = {200, 100}, .fill = 0xFFFFFF})
                    .setModal(true);
            },
            true},
    };
    for (const auto& [what, before, isPainted, showsAsItGoes] : cases) {
        SCOPED_TRACE(what);
        StageRig rig;
        Stage::get().content().add<Box>("ground", {.size = {Stage::width, Stage::height}, .fill = 0x1E5A3C});
        // The window paints what changed as the game does, from a first frame that paints it all.
        QWidget& viewport = *rig.window().viewport();
        viewport.setUpdatesEnabled(true);
        const auto paintNow = [&] {
            Clock::get().advanceFrames(1);
            rig.settle();
            QCoreApplication::processEvents();
        };
        paintNow();
        // A layer as large as the stage, as a prompt's, of which it paints a little.
        auto& numbers = Stage::get().content().add<Node>("numbers", {.size = {Stage::width, Stage::height}});
        numbers.add<Label>("line", {.at = {500, 270}, .text = "攻击: +25", .style = theme::overlay.sized(36).bold()});
        if (isPainted) {
            paintNow();
            before();
            paintNow();
        }

        PaintedPixels painted;
        viewport.installEventFilter(&painted);
        numbers.remove();
        paintNow();
        viewport.removeEventFilter(&painted);
        viewport.setUpdatesEnabled(false);
        EXPECT_EQ(painted.pixels > 0, showsAsItGoes) << "pixels of the window painted as it went: " << painted.pixels;
        EXPECT_LT(painted.pixels, Stage::width * Stage::height / 20) << "only where it painted";
    }
}

TEST(Baking, TheFirstFrameAndEachAfterTheWindowChangesItsSizeShowWhatAWholeFrameShows) {
    StageRig rig{{1250, 650}};
    auto& content = Stage::get().content();
    content.add<Drawing>("ground", {.size = {Stage::width, Stage::height}, .paint = [](QPainter& painter) {
                                        painter.fillRect(Stage::bounds, Qt::darkGreen);
                                    }});
    // One within the stage, and one over its right edge, which the margin beside the stage cuts off.
    for (const double x : {300.0, Stage::width - 40.0})
        content.add<Drawing>(
            "figure" + QString::number(x), {.at = {x, 200}, .size = {80, 120}, .paint = [](QPainter& painter) {
                                                painter.setPen(Qt::NoPen);
                                                painter.setBrush(QColor{200, 40, 40, 160});
                                                painter.drawEllipse(QRectF{0, 0, 80, 120});
                                            }});
    QWidget& viewport = *rig.window().viewport();
    viewport.setUpdatesEnabled(true);
    for (const QSize window : {QSize{1250, 650}, QSize{2400, 1080}, QSize{1000, 700}, QSize{2077, 1080}}) {
        SCOPED_TRACE(QString{"%1 by %2"}.arg(window.width()).arg(window.height()).toStdString());
        rig.window().resize(window);
        rig.settle();
        const Drawn::BakeEverything everything;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0);
        EXPECT_DOUBLE_EQ(Drawn::screenDensity(), std::max(1.0, window.height() / 650.0));
    }
}

/// A green panel at (300, 200) on a phone's window, which cuts off a red child that reaches beyond it on the left and
/// below, and a blue figure beside it, painted by a view that saves the painter around each node or not: the window
/// as a frame that paints only what changed leaves it, once the figure has moved down beside the panel and the child
/// within it.
QImage paintCutOffChild(bool savingThePainter) {
    StageRig rig{{2400, 1080}};
    rig.window().setOptimizationFlag(QGraphicsView::DontSavePainterState, !savingThePainter);
    auto& content = Stage::get().content();
    const auto fill = [](QColor colour) {
        return [colour](QPainter& painter) { painter.fillRect(QRectF{0, 0, 400, 400}, colour); };
    };
    auto& beside = content.add<Drawing>("beside", {.at = {700, 100}, .size = {100, 100}, .paint = fill(Qt::blue)});
    Node& panel = content.add<Drawing>("panel", {.at = {300, 200}, .size = {200, 200}, .paint = fill(Qt::green)});
    panel.setClipsChildren(true);
    auto& child = panel.add<Drawing>("child", {.at = {-100, 100}, .size = {400, 400}, .paint = fill(Qt::red)});
    rig.screenshot();
    rig.window().viewport()->setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    beside.moveBy(-150, 150);
    child.moveBy(20, -20);
    Clock::get().advance(0ms);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    rig.settle();
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(rig.window().winId()).toImage();
    const auto colourAt = [&](QPointF onStage) {
        return image.pixel(rig.window().viewportTransform().map(onStage).toPoint());
    };
    EXPECT_EQ(colourAt({400, 350}), red) << "within the panel";
    EXPECT_EQ(colourAt({250, 350}), black) << "left of it";
    EXPECT_EQ(colourAt({400, 450}), black) << "below it";
    EXPECT_EQ(colourAt({600, 300}), 0xFF0000FF) << "the figure beside it";
    EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0);
    return image;
}

TEST(Baking, APictureThatCutsOffItsChildrenShowsWhatItShowsWhenThePainterIsSavedForEachNode) {
    // A picture's paint moves the painter to the device's pixels, and Qt cuts the children off by the transform that
    // the paint leaves; a copy in parts turns the painter's clip off.
    const QImage saved = paintCutOffChild(true);
    EXPECT_TRUE(paintCutOffChild(false) == saved);
}

TEST(Baking, AFigureThatWalksOnWhileItsNewPosesWaitLeavesNothingOfTheEarlierOnes) {
    // What else happens to the figure, or to the layer that holds it, at each step of its walk; and at the end.
    struct Case {
        const char* what;
        std::function<void(Node& layer, Clip& figure, int step)> step;
        std::function<void(Clip& figure)> end = {};
    };
    const std::vector<Case> cases{
        {"it walks", [](Node&, Clip&, int) {}},
        {"it turns round", [](Node&, Clip& figure, int step) { figure.setMirrored(step % 3 == 1); }},
        {"its layer grows and leans",
            [](Node& layer, Clip&, int step) {
                layer.setScale(1 + 0.04 * step);
                layer.setRotation(2.0 * step);
            }},
        {"it hides as it stops", [](Node&, Clip&, int) {}, [](Clip& figure) { figure.setVisible(false); }},
        {"it is gone as it stops", [](Node&, Clip&, int) {}, [](Clip& figure) { delete &figure; }},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.what);
        // A phone's window, as in a first fight, when no pose of a figure has been baked yet.
        StageRig rig{{2400, 1080}};
        auto& content = Stage::get().content();
        content.add<Drawing>("ground", {.size = {Stage::width, Stage::height}, .paint = [](QPainter& painter) {
                                            painter.fillRect(Stage::bounds, QColor{225, 232, 238});
                                        }});
        // Each pose begins further right than the one before, as a runner's back foot comes forward, and by more than
        // the figure's margin.
        QString parts;
        QString keys;
        for (int pose = 0; pose < 6; ++pose) {
            parts += QString{R"(%1"pose%2": "<rect x='%3' y='0' width='%4' height='170' fill='#302820'/>")"}.arg(
                pose ? "," : "", QString::number(pose), QString::number(24 * pose), QString::number(200 - 24 * pose));
            keys += QString{R"(%1{"frame": %2, "part": "pose%3"})"}.arg(
                pose ? "," : "", QString::number(pose + 1), QString::number(pose));
        }
        const ClipClass runner =
            ClipFile::parse(QString{R"({"parts": {%1}, "clips": {"runner": {"frames": 6, "layers": [
            {"part": "pose0", "keys": [%2]}]}}})"}
                                .arg(parts, keys)
                                .toUtf8())
                ->findClass("runner");
        auto& layer = content.add<Node>("layer");
        auto& figure = layer.add<Clip>("runner", {.at = {200, 300}, .of = runner});
        // Its halo makes each pose dearer to bake than a frame may spend.
        figure.setEffects({.glow = {.colour = 0x202020, .radius = 12}});
        figure.gotoAndStop(1);
        rig.screenshot();
        rig.settle();

        QWidget& viewport = *rig.window().viewport();
        viewport.setUpdatesEnabled(true);
        QCoreApplication::processEvents();
        int standIns = 0;
        for (int step = 0; step < 10; ++step) {
            figure.gotoAndStop(step % 6 + 1);
            figure.moveBy(25, 0);
            with.step(layer, figure, step);
            // As in the game, what falls due after a frame runs with the moves of the next one, and then it is painted.
            Clock::get().advance(0ms);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            standIns += !figure.isUpToDate();
        }
        if (with.end)
            with.end(figure);
        rig.settle();
        EXPECT_GT(standIns, 2) << "frames in which an earlier pose stood in";
        EXPECT_EQ(rig.pixelsAstrayFromWhole(), 0) << "pixels that differ from the stage painted whole";
    }
}

TEST(Baking, ANameShownAgainOrTwiceIsDrawnOnce) {
    StageRig rig;
    auto& content = Stage::get().content();
    auto& name = content.add<Label>("name", {.at = {100, 100}, .text = "路人1"});
    auto& twin = content.add<Label>("twin", {.at = {300, 100}, .text = "路人1"});
    auto& other =
        content.add<Label>("other", {.at = {500, 100}, .text = "路人1", .style = theme::body.coloured(theme::brass)});
    rig.frame();
    const qint64 drawn = name.bakedPixmap().cacheKey();
    EXPECT_EQ(twin.bakedPixmap().cacheKey(), drawn);
    EXPECT_NE(other.bakedPixmap().cacheKey(), drawn);

    name.hide();
    rig.frame();
    EXPECT_TRUE(name.bakedPixmap().isNull()) << "a hidden node gives its pixels up";
    name.show();
    rig.frame();
    EXPECT_EQ(name.bakedPixmap().cacheKey(), drawn);
}

TEST(Baking, APictureKeepsOnlyWhatCanBeSeenOfItWhereItStands) {
    struct Case {
        const char* what;
        /// Red within a node of 500 by 400 at 100, 100; the window doubles the stage.
        QRectF red;
        QSize kept;
        QPoint offset;
    };
    const Case cases[] = {
        {"a small stamp is cut out", {200, 150, 50, 40}, {100, 80}, {400, 300}},
        {"a clear border too thin to be worth cutting off stays", {10, 10, 490, 390}, {1000, 800}, {0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StageRig rig{{2500, 1300}};
        auto& drawing = Stage::get().content().add<Drawing>(
            "poster", {.at = {100, 100}, .size = {500, 400}, .paint = [&each](QPainter& painter) {
                           painter.fillRect(each.red, Qt::red);
                       }});
        const QImage image = rig.frame();
        EXPECT_EQ(drawing.bakedPixmap().size(), each.kept);
        EXPECT_EQ(drawing.bakedOffset(), each.offset);
        const QPoint topLeft = 2 * (each.red.topLeft() + QPointF{100, 100}).toPoint();
        const QPoint bottomRight = 2 * (each.red.bottomRight() + QPointF{100, 100}).toPoint();
        EXPECT_EQ(image.pixel(topLeft + QPoint{1, 1}), red);
        EXPECT_EQ(image.pixel(topLeft + QPoint{-1, 1}), black);
        EXPECT_EQ(image.pixel(bottomRight - QPoint{1, 1}), red);
        EXPECT_EQ(image.pixel(bottomRight + QPoint{1, -1}), black);
    }
}

TEST(Baking, AGroundAsLargeAsTheStageThatNothingShowsThroughIsKeptWithoutItsAlpha) {
    struct Case {
        const char* what;
        QRectF node;
        QColor fill;
        bool opaque;
    };
    const Case cases[] = {
        {"a ground over the whole stage, its edges within a pixel", {0, 0, Stage::width, Stage::height}, Qt::red, true},
        {"one that lets the stage show through", {0, 0, Stage::width, Stage::height}, QColor{255, 0, 0, 128}, false},
        {"a panel smaller than the stage", {100, 100, 500, 400}, Qt::red, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StageRig rig{{2077, 1080}};
        auto& drawing = Stage::get().content().add<Drawing>(
            "ground", {.at = each.node.topLeft(), .size = each.node.size(), .paint = [&each](QPainter& painter) {
                           painter.fillRect(QRectF{{}, each.node.size()}, each.fill);
                       }});
        const QImage image = rig.frame();
        EXPECT_EQ(!drawing.bakedPixmap().hasAlphaChannel(), each.opaque);
        const QPoint middle = (each.node.center() * (1080.0 / Stage::height)).toPoint();
        EXPECT_GT(QColor{image.pixel(middle)}.red(), 100) << "it shows all the same";
    }
}

TEST(Baking, TheStageIsClearedOnlyWhereNoGroundThatNothingShowsThroughCoversIt) {
    struct Case {
        const char* what;
        std::function<void(Drawing& ground, QColor& fill)> change;
        bool covers;
    };
    const Case cases[] = {
        {"the ground as it was painted", [](Drawing&, QColor&) {}, true},
        {"hidden", [](Drawing& ground, QColor&) { ground.setVisible(false); }, false},
        {"half see-through", [](Drawing& ground, QColor&) { ground.setOpacity(0.5); }, false},
        {"moved aside", [](Drawing& ground, QColor&) { ground.setPos(600, 0); }, false},
        {"moved, yet over all of the area", [](Drawing& ground, QColor&) { ground.setPos(0, 20); }, true},
        {"in a node that cuts it off",
            [](Drawing& ground, QColor&) {
                Node& window = Stage::get().content().add<Node>("window", {.size = {Stage::width, Stage::height}});
                window.setClipsChildren(true);
                ground.moveInto(window);
            },
            false},
        {"under a node that covers the stage",
            [](Drawing&, QColor&) {
                Stage::get()
                    .content()
                    .add<Drawing>("curtain", {.size = {Stage::width, Stage::height}, .paint = [](QPainter&) {}})
                    .setCoversStage(true);
            },
            false},
        {"repainted so that the stage shows through",
            [](Drawing& ground, QColor& fill) {
                fill = QColor{255, 0, 0, 128};
                ground.repaint();
            },
            false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StageRig rig{{2077, 1080}};
        QColor fill = Qt::red;
        auto& ground = Stage::get().content().add<Drawing>(
            "ground", {.size = {Stage::width, Stage::height},
                          .paint = [&fill](QPainter& painter) { painter.fillRect(Stage::bounds, fill); }});
        rig.frame();
        each.change(ground, fill);
        rig.settle();
        rig.frame();
        const QTransform toDevice = rig.window().viewportTransform();
        EXPECT_EQ(Drawn::groundCovers(toDevice, QRect{30, 50, 900, 700}), each.covers);
        Stage::get().content().removeChildren();
    }
}

/// A node that covers the stage, unshared, so that what the cache holds is only what lies beneath it.
Node& addCurtain() {
    auto& curtain = Stage::get().content().add<Drawing>(
        "curtain", {.size = {Stage::width, Stage::height}, .paint = [](QPainter& painter) {
                        painter.fillRect(QRectF{0, 0, Stage::width, Stage::height}, Qt::black);
                    }});
    curtain.setCoversStage(true);
    return curtain;
}

TEST(Baking, AHiddenOrWhollyCoveredLargePictureIsPackedAndComesBackAsItWasWithoutABake) {
    struct Case {
        const char* what;
        std::function<void(StageRig& rig, Node& world, Node& over)> hide;
        /// A small picture under a cover is kept, to show again at once; a hidden node gives all of its pixels up.
        bool keepsSmall;
    };
    const Case cases[] = {
        {"under a node that covers the stage", [](StageRig&, Node&, Node& over) { over.setCoversStage(true); }, true},
        {"under a modal box", [](StageRig&, Node&, Node& over) { over.setModal(true); }, true},
        {"under a modal box that opens over a node that covers the stage",
            [](StageRig& rig, Node&, Node& over) {
                addCurtain();
                rig.settle();
                rig.frame();
                over.moveInto(Stage::get().content());
                over.setModal(true);
            },
            true},
        {"under a modal box within a node that covers the stage, as a fight's result over its field",
            [](StageRig& rig, Node& world, Node& over) {
                Node& field = addCurtain();
                world.moveInto(field);
                rig.settle();
                rig.frame();
                over.moveInto(field);
                over.setModal(true);
            },
            true},
        {"under a modal box over a layer that holds a node that covers the stage",
            [](StageRig& rig, Node& world, Node& over) {
                Node& field = addCurtain();
                field.moveInto(Stage::get().content().add<Node>("layer"));
                world.moveInto(field);
                rig.settle();
                rig.frame();
                over.moveInto(Stage::get().content());
                over.setModal(true);
            },
            true},
        {"hidden, as a screen that closes", [](StageRig&, Node& world, Node&) { world.hide(); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StageRig rig{{2077, 1080}};
        auto& content = Stage::get().content();
        auto& world = content.add<Node>("world", {.size = {Stage::width, Stage::height}});
        auto& ground = world.add<Box>("ground", {.size = {Stage::width, Stage::height}, .fill = 0x336699});
        int drawn = 0;
        auto& mural =
            world.add<Drawing>("mural", {.at = {200, 50}, .size = {800, 500}, .paint = [&](QPainter& painter) {
                                             ++drawn;
                                             painter.fillRect(QRectF{0, 0, 800, 500}, QColor{0, 200, 0, 128});
                                         }});
        auto& figure = world.add<Box>("figure", {.at = {600, 300}, .size = {40, 60}, .fill = 0xFF0000});
        const QImage before = rig.frame();
        const qsizetype sharedBefore = Drawn::sharedHeld();
        ASSERT_FALSE(ground.bakedPixmap().isNull());
        ASSERT_EQ(drawn, 1);

        auto& over = content.add<Box>("over", {.at = {100, 100}, .size = {300, 200}, .fill = 0xFFFFFF});
        each.hide(rig, world, over);
        rig.settle();
        rig.frame();
        EXPECT_TRUE(ground.bakedPixmap().isNull() && mural.bakedPixmap().isNull())
            << "a large picture out of sight is let go";
        EXPECT_TRUE(ground.isPacked() && mural.isPacked()) << "once it is packed";
        EXPECT_LT(Drawn::sharedHeld(), sharedBefore - 2000 * 1000 * 4) << "and so is its shared copy";
        EXPECT_GT(Drawn::packedHeld(), 0);
        EXPECT_LT(Drawn::packedHeld(), 2000 * 1000 * 4 / 4) << "what is packed holds far less";
        EXPECT_EQ(drawn, 1) << "and it is not drawn again while it is out of sight";
        EXPECT_EQ(figure.bakedPixmap().isNull(), !each.keepsSmall);

        over.remove();
        world.moveInto(content);
        if (Node* curtain = rig.find("curtain"))
            curtain->remove();
        world.show();
        rig.settle();
        EXPECT_EQ(rig.frame(), before) << "it comes out as it was, pixel for pixel";
        EXPECT_FALSE(ground.bakedPixmap().isNull());
        EXPECT_FALSE(ground.isPacked() || mural.isPacked()) << "unpacked, the packing is dropped";
        EXPECT_EQ(drawn, 1) << "unpacked, not baked again";
        content.removeChildren();
    }
}

/// A picture as large as the stage, of noise in small blocks, which packs less well than a map's ground.
std::function<void(QPainter&)> noise(int seed, int& drawn) {
    return [seed, &drawn](QPainter& painter) {
        ++drawn;
        QImage pixels{Stage::width / 4, Stage::height / 4, QImage::Format_RGB32};
        quint32 state = seed * 2654435761u + 1;
        for (int y = 0; y < pixels.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                state = state * 1664525u + 1013904223u;
                row[x] = 0xFF000000u | (state >> 8);
            }
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF{0, 0, Stage::width, Stage::height}, pixels);
    };
}

TEST(Baking, APackedPictureIsDroppedWhenItWouldShowOtherwiseAndIsNotLetGoIfItShowsFirst) {
    struct Case {
        const char* what;
        /// While the ground lies under the curtain, packed.
        std::function<void(Drawing& ground)> change;
        bool bakesAgain;
        /// Rather than when it is painted for another transform.
        bool dropsAtOnce = false;
    };
    const Case cases[] = {
        {"comes out as it went", [](Drawing&) {}, false},
        {"its transform changes", [](Drawing& ground) { ground.setScale(0.8); }, true},
        {"its drawing changes", [](Drawing& ground) { ground.repaint(); }, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StageRig rig{{2077, 1080}};
        int drawn = 0;
        auto& ground = Stage::get().content().add<Drawing>(
            "ground", {.size = {Stage::width, Stage::height}, .paint = [&](QPainter& painter) {
                           ++drawn;
                           painter.fillRect(QRectF{0, 0, Stage::width, Stage::height}, QColor{0x33, 0x66, 0x99});
                           painter.drawText(QPointF{100, 100}, "ground");
                       }});
        rig.frame();
        Node& curtain = addCurtain();
        rig.settle();
        rig.frame();
        ASSERT_TRUE(ground.isPacked());
        each.change(ground);
        if (each.dropsAtOnce) {
            EXPECT_FALSE(ground.isPacked());
        }
        curtain.remove();
        rig.settle();
        const QImage shown = rig.frame();
        EXPECT_EQ(drawn, each.bakesAgain ? 2 : 1);
        EXPECT_FALSE(ground.isPacked());
        EXPECT_EQ(Drawn::packedHeld(), 0);
        // What shows is what a picture baked afresh shows.
        ground.repaint();
        EXPECT_EQ(rig.frame(), shown);
        Stage::get().content().removeChildren();
    }

    StageRig rig{{2077, 1080}};
    int drawn = 0;
    auto& ground = Stage::get().content().add<Drawing>(
        "ground", {.size = {Stage::width, Stage::height}, .paint = noise(1, drawn)});
    const QImage before = rig.frame();
    // Shown again before the packing is done, as a box that opens and closes in one turn.
    ground.letGoOfLargePicture();
    EXPECT_EQ(rig.frame(), before);
    Drawn::finishPacking();
    EXPECT_FALSE(ground.bakedPixmap().isNull()) << "it keeps the pixmap that it showed";
    EXPECT_FALSE(ground.isPacked());
    EXPECT_EQ(rig.frame(), before);
    EXPECT_EQ(drawn, 1);

    // Changed out of sight while its pixels are being packed: neither its pixmap nor the packing is kept.
    ground.hide();
    ground.repaint();
    Drawn::finishPacking();
    EXPECT_TRUE(ground.bakedPixmap().isNull());
    EXPECT_FALSE(ground.isPacked());
    ground.show();
    rig.settle();
    EXPECT_EQ(rig.frame(), before);
    EXPECT_EQ(drawn, 2);

    // Gone while its pixels are being packed: what was packed for it is let go.
    ground.letGoOfLargePicture();
    ground.remove();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Drawn::finishPacking();
    EXPECT_EQ(Drawn::packedHeld(), 0);
}

TEST(Baking, ManyLargePicturesPackedKeepWithinTheirRoomAndThoseLeftOutAreBakedAgain) {
    StageRig rig{{2077, 1080}};
    auto& content = Stage::get().content();
    // The base beneath a fight, say, is kept before the screens closed over it.
    int baseDrawn = 0;
    auto& base = content.add<Drawing>("base", {.size = {Stage::width, Stage::height}, .paint = noise(99, baseDrawn)});
    const QImage baseShown = rig.frame();
    // What a picture of such noise as large as the stage packs to.
    Node& probe = addCurtain();
    rig.settle();
    const qsizetype packedSize = Drawn::packedHeld();
    probe.remove();
    rig.settle();
    rig.frame();
    // And a screen packed beneath the cover, then closed: it goes as a closed one.
    int fieldDrawn = 0;
    auto& field =
        content.add<Drawing>("field", {.size = {Stage::width / 2, Stage::height / 2}, .paint = noise(98, fieldDrawn)});
    rig.frame();
    Node& curtain = addCurtain();
    rig.settle();
    ASSERT_TRUE(base.isPacked() && field.isPacked());
    field.hide();
    // As many screens as it takes to fill the room and go over it.
    const qsizetype room = Drawn::packedRoom(Drawn::screenDensity());
    std::vector<int> drawn(room / packedSize + 2);
    std::vector<Drawing*> screens;
    for (int each = 0; each < int(drawn.size()); ++each) {
        auto& screen = content.add<Drawing>(
            QString{"screen%1"}.arg(each), {.size = {Stage::width, Stage::height}, .paint = noise(each, drawn[each])});
        screens.push_back(&screen);
    }
    std::vector<QImage> shown;
    for (Drawing* screen : screens) {
        for (Drawing* other : screens)
            other->setVisible(other == screen);
        rig.settle();
        shown.push_back(rig.frame());
    }
    // The last one shows; the others closed one after another, the first first.
    EXPECT_GT(Drawn::packedHeld(), room / 2) << room;
    EXPECT_LE(Drawn::packedHeld(), room);
    EXPECT_FALSE(field.isPacked()) << "closed since it was packed, it goes first";
    EXPECT_FALSE(screens.front()->isPacked()) << "the first packed is the first dropped";
    EXPECT_TRUE(screens[screens.size() - 2]->isPacked()) << "the last one closed is kept";
    EXPECT_TRUE(base.isPacked()) << "and what is covered before any";
    for (std::size_t each = 0; each < screens.size(); ++each) {
        SCOPED_TRACE(each);
        const bool wasPacked = screens[each]->isPacked();
        const int drawnBefore = drawn[each];
        for (Drawing* other : screens)
            other->setVisible(other == screens[each]);
        rig.settle();
        EXPECT_EQ(rig.frame(), shown[each]);
        EXPECT_EQ(drawn[each], drawnBefore + (wasPacked ? 0 : 1));
    }
    for (Drawing* screen : screens)
        screen->remove();
    field.remove();
    curtain.remove();
    rig.settle();
    EXPECT_EQ(rig.frame(), baseShown);
    EXPECT_EQ(baseDrawn, 1);
}

TEST(Baking, BoxesOpenedStackedAndClosedOverTheStageBakeNothingBeneathThemAgain) {
    StageRig rig{{2077, 1080}};
    auto& content = Stage::get().content();
    int drawn = 0;
    content.add<Drawing>(
        "ground", {.size = {Stage::width, Stage::height}, .paint = [&](QPainter& painter) {
                       ++drawn;
                       painter.fillRect(QRectF{0, 0, Stage::width, Stage::height}, QColor{0x33, 0x66, 0x99});
                   }});
    const QImage before = rig.frame();
    ASSERT_EQ(drawn, 1);

    auto& first = content.add<Box>("first", {.at = {100, 100}, .size = {300, 200}, .fill = 0xFFFFFF});
    first.setModal(true);
    rig.settle();
    const QImage underOne = rig.frame();
    auto& second = content.add<Box>("second", {.at = {500, 200}, .size = {300, 200}, .fill = 0xFFFF00});
    second.setModal(true);
    rig.settle();
    rig.frame();
    EXPECT_EQ(drawn, 1) << "the second box's veil shows the ground as it was baked";
    second.remove();
    rig.settle();
    EXPECT_EQ(rig.frame(), underOne);
    first.remove();
    rig.settle();
    EXPECT_EQ(rig.frame(), before);
    EXPECT_EQ(drawn, 1) << "the ground shows again as soon as the boxes close";
}

} // namespace
} // namespace velbor
