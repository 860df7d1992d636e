/*
 * Shows HP changes and misses as clips that rise above a unit one after another. showHpAni and
 * showMissAni only queue hidden clips; startShowMotion sets them going. Each step lifts the
 * current clip, and once it is up it lingers while the next one rises. After the last has gone,
 * destroy stops the steps and hides the container, which can then be filled again.
 */
#include "screens/fight/field/head_ani_container.h"

#include "core/text.h"
#include "screens/fight/field/field_geometry.h"
#include "screens/fight/fighting_event.h"

namespace velbor {
namespace {

constexpr QSizeF room{400, 300};
constexpr QSizeF numberSize{170, 30};
constexpr QSizeF missSize{60, 30};
constexpr int digitPlaces = 6;
constexpr int largestNumber = 999'999;
constexpr int shiftPerMissingDigit = 15;

constexpr int risePerFrame = 3;
constexpr int risingFrames = 30;
constexpr int lingeringFrames = 10;

} // namespace

HeadAniContainer::HeadAniContainer() {
    setSize(room);
    initPos(0, 0);
}

void HeadAniContainer::initPos(double /*ix*/, double /*iy*/) {
    // Centres the room on the cell and lines up their lower edges: (60 - 400) / 2 = -170 and 60 -
    // 300 = -240. The arguments play no part.
    setPos((FieldGeometry::cellSide - room.width()) / 2, FieldGeometry::cellSide - room.height());
    destroy();
}

void HeadAniContainer::showHpAni(int hp) {
    // The limit fits the number to the clip's six places. Clamping before abs also avoids the
    // overflow that abs has for the smallest int.
    const QString digits = str(std::abs(std::clamp(hp, -largestNumber, largestNumber)));
    Clip& number = enqueue(hp > 0 ? "HeadAddHp" : "HeadCutHp", numberSize);
    for (int index = 0; index < digitPlaces; ++index)
        if (Clip* digit = number.child("num" + str(index))) {
            digit->setVisible(index < digits.size());
            // Frames count from 1, so the digit 7 is on frame 8.
            if (index < digits.size())
                digit->gotoAndStop(digits[index].digitValue() + 1);
        }
    // The unused places are on the right, so the number is shifted to stay centred: 250 lacks
    // three digits and moves by 45.
    number.moveBy(static_cast<double>(digitPlaces - digits.size()) * shiftPerMissingDigit, 0);
}

void HeadAniContainer::showMissAni() {
    enqueue("MissHeadAni", missSize);
}

Clip& HeadAniContainer::enqueue(const char* clipName, QSizeF clipSize) {
    const QPointF start{(room.width() - clipSize.width()) / 2, room.height() - clipSize.height()};
    Clip& clip = add<Clip>(clipName, {.at = start, .of = builtinClip(clipName), .visible = false});
    queue.push_back(&clip);
    return clip;
}

void HeadAniContainer::startShowMotion() {
    // A motion under way picks up newly queued clips by itself.
    if (stepping.isRunning())
        return;
    if (queue.empty()) {
        dispatch({.type = FightingEvent::ANI_LABEL_FINISH, .bubbles = true});
        return;
    }
    show();
    raiseNext();
    stepping.start();
}

void HeadAniContainer::raiseNext() {
    rising = {};
    if (queue.empty())
        return;
    rising = {queue.front()};
    queue.pop_front();
    rising.clip->show();
}

void HeadAniContainer::step() {
    if (rising.clip) {
        rising.clip->moveBy(0, -risePerFrame);
        if (++rising.frames == risingFrames) {
            // One slot is enough: a clip lingers for about 10 steps, while the next needs 30 to
            // rise.
            lingering = {rising.clip};
            raiseNext();
        }
    } else {
        // Catches a clip that was queued while the last one was lingering.
        raiseNext();
    }

    if (lingering.clip && ++lingering.frames > lingeringFrames) {
        std::exchange(lingering, {}).clip->remove();
        if (!rising.clip)
            destroy();
    }
}

void HeadAniContainer::destroy() {
    stepping.stop();
    // Cleared before the children are removed, so that no pointer to a removed clip is left.
    rising = lingering = {};
    queue.clear();
    removeChildren();
    hide();
}

} // namespace velbor
