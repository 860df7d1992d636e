#include "widgets/guide_marks.h"

namespace velbor {

void GuideMarks::pointAt(const Node& control) {
    const QRectF target = mapRectFromScene(control.areaOnStage());
    frame.startMove(target);
    arrow.setPos(target.right(), target.center().y());
}

} // namespace velbor
