/*
 * Lights and darkens the lantern of one grade, fetching the flame's clip only while it has none,
 * so a later light() just replays it from frame 1.
 */
#include "screens/heroes/tavern/grade_lamp.h"

#include "core/text.h"
#include "shell/assets/game_ani_loader.h"

namespace velbor {

GradeLamp::GradeLamp(int index)
    : grade(lowestGrade + index),
      flame(add<Picture>("lantern", {.source = "images/tavern/lamp" + str(grade)}).add<Clip>("flame")) {
    constexpr double lanternWidth = 52;
    setScale(width / lanternWidth);
}

void GradeLamp::light() {
    if (!flame.clipClass())
        flame.setClass(GameAniLoader::get().getSpecialAni("PinJie" + str(grade)));
    flame.gotoAndPlay(1);
}

void GradeLamp::stopSpeAni() {
    flame.gotoAndStop(1);
}

} // namespace velbor
