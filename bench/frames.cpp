#include "bench/frames.h"

#include "stage/drawn.h"
#include "stage/stage_view.h"

#include <ctime>
#include <numeric>

namespace velbor::bench {
namespace {

constexpr QSize stageSize{Stage::width, Stage::height};
constexpr QSize phoneScreen{2400, 1080};
constexpr int timedFrames = 10 * Clock::framesPerSecond;

struct Sprite {
    QPoint at;
    QPixmap pixmap;
};

/// What was last painted within a node, from the bottom up.
void collectSprites(const Node& node, const StageView& view, std::vector<Sprite>& sprites) {
    if (!node.isVisible() || node.opacity() == 0)
        return;
    if (const auto* drawn = dynamic_cast<const Drawn*>(&node); drawn && !drawn->area().isEmpty())
        sprites.push_back({view.toWindow(node.scenePos()).toPoint() + drawn->bakedOffset(), drawn->bakedPixmap()});
    for (const Node* child : node.childNodes())
        collectSprites(*child, view, sprites);
}

double millisecondsOf(const Action& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

struct FrameCost {
    double mean = 0;
    double percentile99 = 0;
    double barePainter = 0;
};

/// Ten seconds from the scene's start, so the baking of each new pose counts, as it does for a player.
FrameCost timeFrames(const Scene& scene, QSize window) {
    Game game{Account::veteran, {.window = window}};
    scene.setUp(game);
    QImage screen{window, QImage::Format_RGB32};
    // The window paints the whole of itself, as it does for a player when all of it changes. `QGraphicsView::render`
    // takes another way, which looks the nodes up by a polygon, clips to a path and paints no frame of the game.
    const auto playFrame = [&] {
        Clock::get().advanceFrames(1);
        game.window().viewport()->render(&screen, {}, {}, QWidget::DrawChildren);
    };
    // The first one draws the background, behind the loading bar.
    playFrame();

    std::vector<double> frames;
    double bare = 0;
    while (std::ssize(frames) < timedFrames) {
        if (scene.beforeFrame)
            scene.beforeFrame(game);
        frames.push_back(millisecondsOf(playFrame));
        std::vector<Sprite> sprites;
        collectSprites(Stage::get().root(), game.window(), sprites);
        bare += millisecondsOf([&] {
            QPainter painter{&screen};
            for (const auto& [at, pixmap] : sprites)
                painter.drawPixmap(at, pixmap);
        });
        game.settle();
    }
    std::ranges::sort(frames);
    return {
        std::reduce(frames.begin(), frames.end()) / timedFrames, frames[timedFrames * 99 / 100], bare / timedFrames};
}

} // namespace

FrameRows::FrameRows(const std::string& what, const Scene& scene, double againstBare) {
    const auto figure = [scene](QSize window, std::function<double(const FrameCost&)> pick) {
        return once([=] { return pick(timeFrames(scene, window)); });
    };
    Row{{.what = "A frame of " + what + ", against a bare painter",
        .measured = figure(stageSize, [](const FrameCost& cost) { return cost.mean / cost.barePainter; }),
        .atMost = againstBare,
        .unit = "x",
        .runs = 2}};
    Row{{.what = "99 % of the frames of " + what,
        .measured = figure(stageSize, &FrameCost::percentile99),
        .atMost = 4,
        .runs = 2}};
    Row{{.what = "99 % of the frames of " + what + ", at 2400 by 1080",
        .measured = figure(phoneScreen, &FrameCost::percentile99),
        .atMost = 8,
        .runs = 2}};
}

} // namespace velbor::bench
