#include "bench/target.h"
#include "core/random.h"
#include "net/messages.h"
#include "sandbox/game/fights.h"
#include "sandbox/game/world.h"
#include "stage/drawn.h"
#include "stage/stage_view.h"
#include "tests/support/fights.h"
#include "tests/support/game.h"

#include <QPainter>

#include <ctime>
#include <malloc.h>

namespace velbor::bench {
namespace {

constexpr QSize phoneScreen{2400, 1080};
constexpr int timedFrames = 600;

/// The veteran's five heroes against fifteen troops of all kinds, the same every time. Gives the fight's id.
int startFullFight(Game& game) {
    chance::seed(1);
    game.player().state<sandbox::LaidMines>().layout.clear();
    std::vector<sandbox::Troop> troops;
    for (int kind = 20; kind < 35; ++kind)
        troops.push_back({kind, 1, 25});
    const auto result =
        sandbox::fight(game.player(), {.defenders = enemyArmy(game.sandbox.world.catalogue, troops), .background = 2});
    game.settle();
    return result->id;
}

struct Sprite {
    QPoint at;
    QPixmap pixmap;
};

/// What was last painted within a node, from the bottom up.
void collectSprites(const Node& node, const StageView& view, std::vector<Sprite>& sprites) {
    if (!node.isVisible())
        return;
    if (const auto* drawn = dynamic_cast<const Drawn*>(&node); drawn && !drawn->boundingRect().isEmpty())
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
    double game = 0;
    double barePainter = 0;
};

/// The mean over ten seconds of a replay, whose pictures the first showing has baked.
FrameCost timeFrames() {
    Game game{Account::veteran, {.window = phoneScreen}};
    QImage screen{phoneScreen, QImage::Format_RGB32};
    const auto playFrame = [&] {
        Clock::get().advanceFrames(1);
        QPainter painter{&screen};
        game.window().render(&painter);
    };
    startFullFight(game);
    for (int frame = 0; frame < timedFrames + Clock::framesPerSecond; ++frame) {
        playFrame();
        game.settle();
    }
    skipFight(game);
    game.tap("_score/_rePlay");

    FrameCost cost;
    for (int frame = 0; frame < timedFrames; ++frame) {
        cost.game += millisecondsOf(playFrame) / timedFrames;
        std::vector<Sprite> sprites;
        collectSprites(game.get("FightNewEx"), game.window(), sprites);
        cost.barePainter += millisecondsOf([&] {
            QPainter painter{&screen};
            for (const auto& [at, pixmap] : sprites)
                painter.drawPixmap(at, pixmap);
        }) / timedFrames;
        game.settle();
    }
    return cost;
}

Measurement frameCost(double FrameCost::*figure) {
    return [figure](benchmark::State& state) {
        for (auto _ : state)
            setFigure(state, timeFrames().*figure);
    };
}

/// Each fight is played to its end and left, and is painted now and then. The sandbox shares the heap, so it sends one
/// fight over and over: its archive of fights must not count against the client.
Measurement heapAfter(int fights) {
    return [fights](benchmark::State& state) {
        for (auto _ : state) {
            Game game{Account::veteran};
            // Hours pass, in which the sandbox's chatter would fill the chat's log.
            for (const int chatter :
                {CProtocol::CHAT_SVR_BROADCAST, CProtocol::MSG_BROADCAST_AD, CProtocol::CHAT_SVR_AD})
                onMessage(game.sandbox, chatter, [](const Value&) {});
            const int fightId = startFullFight(game);
            for (int fight = 0; fight < fights; ++fight) {
                sandbox::replayFight(game.player(), fightId);
                game.settle();
                for (const Node& result = game.get("_score"); !result.isVisible(); game.screenshot())
                    Clock::get().advance(5s);
                leaveFight(game);
                game.clearRequests();
            }
            const auto heap = mallinfo2();
            setFigure(state, static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
        }
    };
}

const Row frame{{.what = "A frame of a full fight, against a bare painter",
    .measured = frameCost(&FrameCost::game),
    .against = frameCost(&FrameCost::barePainter),
    .atMost = 3,
    .runs = 1}};

const Row memory{{.what = "Memory after 200 fights, against 10",
    .measured = heapAfter(200),
    .against = heapAfter(10),
    .atMost = 1.05,
    .unit = "MB",
    .runs = 1}};

} // namespace
} // namespace velbor::bench
