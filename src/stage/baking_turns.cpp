#include "stage/baking_turns.h"

#include "core/clock.h"
#include "stage/drawn.h"

#include <QGraphicsScene>
#include <QPointer>

#include <algorithm>

namespace velbor {
namespace {

/// Those that wait get their next turn after a frame that draws them, and what was baked may not be in sight.
void askForFrame(const std::deque<BakingTurns::Turn>& turns) {
    for (const BakingTurns::Turn& turn : turns)
        if (Drawn* node = turn.node())
            node->update();
}

} // namespace

void Drawn::beginFrame() {
    BakingTurns::get().spent = 0;
    // What nodes let go of since, as they hid, changed or went, is let go of here too.
    keepSharedWithinRoomNowAndThen();
}

Drawn::BakeEverything::BakeEverything() {
    ++BakingTurns::get().everything;
}

Drawn::BakeEverything::~BakeEverything() {
    --BakingTurns::get().everything;
}

void Drawn::bakeWhatWaits() {
    BakingTurns& baking = BakingTurns::get();
    baking.served = false;
    double spent = 0;
    while (!baking.turns.empty()) {
        const BakingTurns::Turn turn = baking.turns.front();
        Drawn* const node = turn.node();
        if (node && node->isVisible() && node->effectiveOpacity() > 0) {
            // The first always fits, so that every turn gets on.
            if (spent > 0 && spent + node->expectedCost(turn.linear) > BakingTurns::betweenFrames)
                return askForFrame(baking.turns);
            const auto start = std::chrono::steady_clock::now();
            node->catchUp(turn.linear, turn.density, false);
            spent += millisecondsSince(start);
            node->update();
        }
        baking.turns.pop_front();
    }
}

double Drawn::expectedCost(const QTransform& linear) const {
    return lastCost > 0 ? lastCost : BakingTurns::get().estimate(pixelsOf(linear));
}

void Drawn::waitForTurn(const QTransform& linear, double density) {
    BakingTurns& baking = BakingTurns::get();
    auto& turns = baking.turns;
    const auto mine =
        std::ranges::find_if(turns, [this](const BakingTurns::Turn& turn) { return turn.node() == this; });
    if (mine == turns.end())
        turns.push_back({this, turnTaker.lifeline(), linear, density});
    else
        *mine = {this, turnTaker.lifeline(), linear, density};
    if (!std::exchange(baking.served, true))
        Clock::get().soon(baking.owner, &Drawn::bakeWhatWaits);
}

void Drawn::repaintWhereStandInStrayed() const {
    // A pose that stands in for a narrower one reaches beyond the rectangle, and Qt paints again no more of a node
    // than its rectangle, where it was painted: once the node moves on or changes, what it drew there would stay.
    const QRectF covered = bakedArea();
    if (boundingRect().contains(covered))
        return;
    // Where it was drawn now, though the node has moved or gone by the next turn; a fitted picture's edge pixels reach
    // a pixel further.
    Clock::get().soon(BakingTurns::get().owner,
        [shown = QPointer<QGraphicsScene>{scene()}, strayed = mapRectToScene(covered).adjusted(-1, -1, 1, 1)] {
            if (shown)
                shown->update(strayed);
        });
}

} // namespace velbor
