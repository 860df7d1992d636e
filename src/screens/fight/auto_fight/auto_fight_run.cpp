/*
 * Keeps the count of a run but no clock: the caller must report each second, ask takeRequest
 * before each fight and hand in each answer through takeResult.
 */
#include "screens/fight/auto_fight/auto_fight_run.h"

#include <algorithm>
#include <limits>

namespace velbor {

void AutoFightRun::setStamina(int stamina) {
    // 47 stamina pays for 9 fights. The upper bound keeps the number times secondsPerFight within
    // an int.
    conut = std::clamp(stamina / staminaPerFight, 0, std::numeric_limits<int>::max() / secondsPerFight);
}

void AutoFightRun::step(int by) {
    // The stamina's limit is applied last, so without stamina the number becomes 0 and start()
    // refuses.
    selcount = std::min(std::max(selcount + by, 1), conut);
    stely = Option::chosenNumber;
}

bool AutoFightRun::start() {
    if (plannedFights() <= 0)
        return false;
    // Copied, so that stamina or choices that change during the run do not alter its length.
    hangOnTimers = plannedFights();
    totalTimes = hangOnTimers * secondsPerFight;
    requested = fightcount = 0;
    fightingFlag = true;
    return true;
}

bool AutoFightRun::takeRequest() {
    // Results may be late: going by them would spend more than the player chose.
    if (!fightingFlag || requested >= hangOnTimers)
        return false;
    ++requested;
    return true;
}

void AutoFightRun::countSecond() {
    totalTimes = std::max(totalTimes - 1, 0);
}

int AutoFightRun::takeResult() {
    if (++fightcount >= hangOnTimers)
        fightingFlag = false;
    return fightcount;
}

void AutoFightRun::cancel() {
    fightingFlag = false;
    selcount = 1;
}

} // namespace velbor
