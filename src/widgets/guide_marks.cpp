#include "widgets/guide_marks.h"

#include "stage/controls/button.h"

namespace velbor {
namespace {

/// How far the arrow reaches from the point at which it stands, swinging included.
constexpr double arrowReach = 60;

/// Whether a rectangle of the stage covers a shown button of the tree below `root`, other than `control`.
bool coversAButton(const QGraphicsItem& root, const Node& control, const QRectF& onStage) {
    for (const QGraphicsItem* child : root.childItems()) {
        // The dialog itself may not show yet.
        if (!child->isVisibleTo(child->parentItem()))
            continue;
        const auto* button = dynamic_cast<const Button*>(child);
        if (button && button != &control && button->areaOnStage().intersects(onStage))
            return true;
        if (!button && coversAButton(*child, control, onStage))
            return true;
    }
    return false;
}

} // namespace

void GuideMarks::pointAt(const Node& control) {
    const QRectF target = mapRectFromScene(control.areaOnStage());
    frame.startMove(target);
    // The arrow points from the right, unless it would lie over another control there.
    const QRectF onRight = mapRectToScene(QRectF{target.right(), target.top(), arrowReach, target.height()});
    const bool fromLeft = parentItem() && coversAButton(*parentItem(), control, onRight);
    arrow.setMirrored(fromLeft);
    arrow.setPos(fromLeft ? target.left() : target.right(), target.center().y());
    across.show();
    down.hide();
}

void GuideMarks::placeAt(QPointF arrowAt, const QRectF& frameArea) {
    frame.startMove(frameArea);
    arrow.setMirrored(false);
    arrow.setPos(arrowAt);
    // Our arrow is drawn as large as on any other dialog, also on one drawn larger than its layout.
    arrow.setScale(1 / sceneTransform().m11());
    across.hide();
    down.show();
}

} // namespace velbor
