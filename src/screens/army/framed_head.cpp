/*
 * Picks the pictures that make up a hero's framed head.
 */
#include "screens/army/framed_head.h"

#include "core/text.h"

namespace velbor {

void FramedHead::showHero(int shape, int grade) {
    // Grades outside 1 to 7 take the nearest tier: 0 gives "0", 9 gives "6".
    const QString tier = str(std::clamp(grade, 1, 7) - 1);
    ground.setSource("grade" + tier);
    frame.setSource("gradeRim" + tier);
    _heroImg.showHead(heroShapeOf(shape));
}

int FramedHead::heroShapeOf(int shape) {
    // A shape of 1205 gives 205.
    return toInt(str(shape).mid(1));
}

} // namespace velbor
