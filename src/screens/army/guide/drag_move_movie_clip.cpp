/*
 * Repeats a drag, driven by the clip's own events: startOver plays from `_start0`, `startDrag`
 * sets off a glide of one second, the end of the glide plays `_end0`, and `endDrag` starts over.
 */
#include "screens/army/guide/drag_move_movie_clip.h"

#include "stage/tween.h"

namespace velbor {

void dragMoveMovieClip::createDragMC(QPointF startP, QPointF endP) {
    start = startP;
    end = endP;
    if (!hand) {
        hand = &add<Clip>("dragHandMC", builtinClip("dragHandMC"));
        on("startDrag", *hand, [this](auto&) { glide(); });
        on("endDrag", *hand, [this](auto&) { startOver(); });
    }
    startOver();
}

void dragMoveMovieClip::removeHandMC() {
    if (hand)
        hand->remove();
}

void dragMoveMovieClip::glide() {
    if (Clip* load = hand->child("mc"))
        load->gotoAndStop(MoveTarget);
    tween(*hand, {.duration = 1s, .pos = end, .easing = QEasingCurve::OutCubic, .onComplete = [this] {
                      hand->gotoAndPlay("_end0");
                  }});
}

void dragMoveMovieClip::startOver() {
    // A glide still under way would pull the hand off its start again.
    stopTweens(*hand);
    hand->setPos(start);
    hand->gotoAndPlay("_start0");
}

} // namespace velbor
