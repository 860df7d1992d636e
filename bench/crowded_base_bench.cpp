#include "bench/target.h"
#include "core/random.h"
#include "screens/map/figures/one_move_class.h"
#include "stage/stage_view.h"
#include "tests/support/game.h"

#include <QPainter>

namespace velbor::bench {
namespace {

constexpr int crowdSize = 51;

/// The home base with as many other players as it takes, all of them walking within view.
class CrowdedBase {
public:
    CrowdedBase() {
        Value rows = Value::array();
        for (int index = 0; index < crowdSize; ++index)
            rows.append(
                Value::array({9000 + index, "路人" + str(index), index % 6 + 1, 20, index % 40 + 1, "青岚支队"}));
        game.push(CProtocol::MSG_GET_SCENE_UID_INF, rows);
        for (Node* unit : game.get("MapLoader/uiPlayer").childNodes())
            if (unit->nodeName().startsWith("player"))
                crowd.push_back(static_cast<OneMoveClass*>(unit));
        game.window().viewport()->setUpdatesEnabled(true);
        // Until everyone is in view, and every pose has been baked.
        for (int frame = 0; frame < 5 * Clock::framesPerSecond; ++frame)
            playFrame();
    }

    void playFrame() {
        for (OneMoveClass* figure : crowd)
            if (!figure->isMoving())
                figure->goToTarget(QPoint{chance::below(Stage::width), chance::between(385, 589)});
        Clock::get().advanceFrames(1);
        game.window().viewport()->repaint();
    }

    Game game{Account::veteran};
    std::vector<OneMoveClass*> crowd;
};

struct Stamp {
    QPoint at;
    QPixmap pixmap;
};

void collectStamps(const Node& node, std::vector<Stamp>& stamps) {
    if (const auto* drawn = dynamic_cast<const Drawn*>(&node); drawn && !drawn->bakedPixmap().isNull())
        stamps.push_back({drawn->scenePos().toPoint() + drawn->bakedOffset(), drawn->bakedPixmap()});
    for (const Node* child : node.childNodes())
        if (child->isVisible())
            collectStamps(*child, stamps);
}

void playFrames(benchmark::State& state) {
    CrowdedBase base;
    if (std::ssize(base.crowd) != crowdSize)
        state.SkipWithError("The crowd is not complete");
    for ([[maybe_unused]] auto iteration : state)
        base.playFrame();
}

void paintBare(benchmark::State& state) {
    CrowdedBase base;
    std::vector<Stamp> stamps;
    collectStamps(Stage::get().root(), stamps);
    QImage canvas{Stage::width, Stage::height, QImage::Format_RGB32};
    for ([[maybe_unused]] auto iteration : state) {
        QPainter painter{&canvas};
        for (const Stamp& stamp : stamps)
            painter.drawPixmap(stamp.at, stamp.pixmap);
    }
}

const Row crowdedBase{{.what = "A frame of the base with 51 players walking, against a bare painter",
    .measured = playFrames,
    .against = paintBare,
    .atMost = 3,
    .runs = 3}};

} // namespace
} // namespace velbor::bench
