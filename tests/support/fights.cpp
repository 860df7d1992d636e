/*
 * Plays out, skips or leaves a fight through the rig, taking the window `_score` as the sign that
 * it is over.
 */
#include "tests/support/fights.h"

namespace velbor {

void watchFight(StageRig& game) {
    game.settle();
    ASSERT_TRUE(game.shows("FightNewEx")) << "There is no fight to watch";
    game.waitUntil([&] { return game.shows("_score"); }, 10min);
}

void skipFight(StageRig& game) {
    game.settle();
    game.tap("FightNewEx/skipBtn");
}

void leaveFight(StageRig& game) {
    if (!game.shows("_score"))
        skipFight(game);
    game.tap("_score/_sureBtn");
}

} // namespace velbor
