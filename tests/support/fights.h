#pragma once

#include "tests/support/stage_rig.h"

// For any journey that runs into a fight. Each fails the test when no fight is on screen.
namespace velbor {

/// Lets the fight play until its result window shows.
void watchFight(StageRig& game);
/// Goes straight to the result window, which is much quicker.
void skipFight(StageRig& game);
/// Leaves the fight by its result window, skipping whatever is left of it.
void leaveFight(StageRig& game);

} // namespace velbor
