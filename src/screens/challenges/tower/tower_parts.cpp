/*
 * Turns floor numbers into what the strip and the landings show.
 */
#include "screens/challenges/tower/tower_parts.h"

namespace velbor {

void TowerStrip::showClimbed(int floors) {
    constexpr int floorsPerMark = 10;
    for (int mark = 0; mark < marks.count(); ++mark)
        marks[mark].setSource(
            mark < floors / floorsPerMark ? "images/towerCopy/3905.png" : "images/towerCopy/3904.png");
    if (floors > 0) {
        // Multiplied before dividing, to keep the fraction. 40 floors uncover 214: the mask moves
        // to 286 and shrinks to 319, so its right edge stays at 605.
        const int uncovered = 535 * floors / 100;
        mask.setX(72 + uncovered);
        mask.setSize({533.0 - uncovered, mask.height()});
    }
}

void FloorSlot::showFloor(int floor, bool isDone) {
    setVisible(floor > 0);
    number.setText(str(floor));
    doneMark.setVisible(isDone);
}

} // namespace velbor
