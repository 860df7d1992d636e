/*
 * Carries a hero's level and experience forward from the figures of a list. The gain is worked out
 * anew from the elapsed share of the total time, and levels are passed as its unspent part covers
 * what they need. After train has set the figures, advance and shortenTo move the clock, and both
 * end the training once no time is left.
 */
#include "screens/heroes/training/training_progress.h"

#include "core/text.h"

#include <algorithm>
#include <cmath>

namespace velbor {

qint64 heroExpRequirement(int level) {
    // Level 19 needs 3610 + 380 = 3990; level 20 has n = 6 and needs 10800 + 720 + 60 - 5000 =
    // 6580.
    if (level < 20)
        return 10 * level * level + 20 * level;
    const qint64 n = level - 14;
    return 50 * n * n * n + 20 * n * n + 10 * n - 5000;
}

qint64 trainingCopperAnHour(int level) {
    return 4000LL * level / (level + 100) + 1;
}

qint64 trainingExpAnHour(int level) {
    return 200 + 5LL * level * level;
}

TrainingProgress::TrainingProgress(TrainingStatus status, int level, int need)
    : heroState(status), heroLevel(level), nextLvlExp(need), currLvlExp(heroExpRequirement(level) - need) {}

TrainingProgress::TrainingProgress(const TrainingHero& hero) : TrainingProgress(hero.status, hero.level, hero.need) {
    if (hero.isTraining())
        train(hero.totalTime, hero.currTime, hero.totalExp, hero.nextLvlExp);
}

void TrainingProgress::train(int tt, int ct, int te, int nextexp) {
    totalTime = tt;
    currTime = ct;
    totalExp = te;
    currLvlExp = heroExpRequirement(heroLevel) - nextexp;
    nextLvlExp = nextexp;
    consume = 0;
    getExp = expByNow();
    heroState = TrainingStatus::training;
}

bool TrainingProgress::advance() {
    if (!isTraining() || totalTime <= 0 || currTime <= 0)
        return false;
    --currTime;
    currLvlExp += expByNow() - getExp;
    getExp = expByNow();
    passLevel();
    finishIfDue();
    return true;
}

void TrainingProgress::shortenTo(int left) {
    currTime = std::max(left, 0);
    currLvlExp += std::max<qint64>(expByNow() - getExp, 0);
    getExp = expByNow();
    finishIfDue();
    // A jump may cover several levels, so it goes on until the unspent gain falls short.
    while (passLevel()) {
    }
}

int TrainingProgress::percent() const {
    const qint64 requirement = heroExpRequirement(heroLevel);
    // Level 0 requires nothing, which would make this a division by zero.
    return requirement == 0 ? 0 : truncated(100.0 * currLvlExp / requirement);
}

int TrainingProgress::totalHours() const {
    return truncated(std::ceil(totalTime / 3600.0));
}

qint64 TrainingProgress::expByNow() const {
    // With 2700 of 3600 seconds left and 1000 to gain in all, a quarter has passed and this gives
    // 250.
    return totalTime == 0 ? 0 : truncated((static_cast<double>(totalTime) - currTime) / totalTime * totalExp);
}

bool TrainingProgress::passLevel() {
    if (getExp - consume < nextLvlExp)
        return false;
    // With 700 gained and 300 needed at level 5, 300 is spent, level 6 needs 480, and 400 of it is
    // already there.
    consume += nextLvlExp;
    nextLvlExp = heroExpRequirement(++heroLevel);
    currLvlExp = getExp - consume;
    return true;
}

void TrainingProgress::finishIfDue() {
    if (currTime > 0)
        return;
    heroState = TrainingStatus::rested;
    // From here expByNow gives 0, so callers store the final gain in getExp first.
    totalTime = 0;
}

} // namespace velbor
