/*
 * Counts floors and seconds: passSecond() takes five calls to bring a floor's count to 0 and a
 * sixth to move on, where beginFloor() decides whether the climb continues.
 */
#include "screens/challenges/tower/tower_climb.h"

namespace velbor {

bool TowerClimb::start() {
    if (attempts == mostAttempts)
        return false;
    ++attempts;
    isStopRequested = false;
    firstFloorOfAttempt = floorCounter;
    beginFloor();
    return true;
}

void TowerClimb::beginFloor() {
    running = floorCounter < topFloor && !isStopRequested;
    secondsLeft = 5;
}

void TowerClimb::passSecond() {
    if (!running)
        return;
    if (secondsLeft > 0) {
        --secondsLeft;
    } else {
        ++floorCounter;
        beginFloor();
    }
}

int TowerClimb::floorInSlot(int slot) const {
    // With 6 floors climbed the path starts above floor 4: slots 1 to 3 hold 5, 6 and 7, while
    // slot 0 would hold 8, not reached yet, and gives 0.
    const int floorsBelowPath = floorsClimbed() / slotCount * slotCount;
    const int floor = floorsBelowPath + (slot == 0 ? slotCount : slot);
    return running && floor >= firstFloorOfAttempt && floor <= floorCounter ? floor : 0;
}

} // namespace velbor
