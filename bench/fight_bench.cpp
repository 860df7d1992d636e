#include "bench/frames.h"
#include "core/random.h"
#include "net/messages.h"
#include "sandbox/game/fights.h"
#include "sandbox/game/world.h"
#include "tests/support/fights.h"
#include "tests/support/game.h"

#include <malloc.h>

namespace velbor::bench {
namespace {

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

const FrameRows frames{"a full fight", {startFullFight}};

const Row memory{{.what = "Memory after 200 fights, against 10",
    .measured = heapAfter(200),
    .against = heapAfter(10),
    .atMost = 1.05,
    .unit = "MB",
    .runs = 1}};

} // namespace
} // namespace velbor::bench
