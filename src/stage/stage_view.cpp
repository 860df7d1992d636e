#include "stage/stage_view.h"

#include "stage/copy_to_device.h"
#include "stage/covering.h"
#include "stage/drawn.h"
#include "stage/stage.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace velbor {

StageView::StageView() : QGraphicsView(&Stage::get().scene()) {
    // Copies only what changed, as Qt's smallest region, and each node copies itself once for each rectangle of that
    // region which it meets (`copyToDevice`). On the walking base at 2400 by 1080 the rectangle round all that changed
    // spans half the window, and the region an eighth: 10.7 to 10.9 % of a core, against 17.9 to 19.1 % for the
    // rectangle. Without `copyToDevice` the region read 29 to 34 %, for its clip of many rectangles.
    setViewportUpdateMode(MinimalViewportUpdate);
    // Every node's paint leaves the painter as it found it (Qt sets the opacity anew for each, and cuts a node's
    // children off by the transform that its paint leaves): a save and a restore around each node's paint cost a
    // twentieth of a frame of the walking base.
    setOptimizationFlags(DontAdjustForAntialiasing | DontSavePainterState);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Stage::width, Stage::height);
}

void StageView::resizeEvent(QResizeEvent* event) {
    const double factor = std::min(width() / Stage::bounds.width(), height() / Stage::bounds.height());
    setTransform(QTransform::fromScale(factor, factor));
    QGraphicsView::resizeEvent(event);
    if (Covering* covering = Covering::ifAny())
        covering->retake();
}

void StageView::paintEvent(QPaintEvent* event) {
    const double ratio = viewport()->devicePixelRatio();
    const QRectF stage = viewportTransform().mapRect(Stage::bounds);
    const SeenOnDevice seen{*viewport(), QTransform::fromScale(ratio, ratio).mapRect(stage).toAlignedRect()};
    QGraphicsView::paintEvent(event);
}

void StageView::drawBackground(QPainter* painter, const QRectF& exposed) {
    // What covers what is settled before anything is painted, so that a box never shows a frame without its veil.
    if (Covering* covering = Covering::ifAny())
        covering->applyIfDue();
    Drawn::beginFrame();
    // Clearing what a map's ground paints over anyway cost a seventh of a frame of the walking base.
    const double ratio = painter->device()->devicePixelRatio();
    const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    // The margins beside the stage are painted black over whatever is drawn there.
    const QRect stage = toDevice.mapRect(Stage::bounds).toRect();
    if (!Drawn::groundCovers(toDevice, toDevice.mapRect(exposed).toAlignedRect() & stage))
        QGraphicsView::drawBackground(painter, exposed);
}

void StageView::drawForeground(QPainter* painter, const QRectF&) {
    // Covering what hangs over the stage's edge costs less than clipping every node.
    painter->save();
    painter->resetTransform();
    for (const QRect& margin : QRegion{rect()} - viewportTransform().mapRect(Stage::bounds).toRect())
        painter->fillRect(margin, Qt::black);
    painter->restore();
}

void StageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        input.press(toStage(event->position()));
}

void StageView::mouseMoveEvent(QMouseEvent* event) {
    // A finger does not hover: Qt makes up a move to where it lands.
    if (event->buttons() || event->deviceType() != QInputDevice::DeviceType::TouchScreen)
        input.move(toStage(event->position()));
}

void StageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        input.release(toStage(event->position()));
}

void StageView::wheelEvent(QWheelEvent* event) {
    input.wheel(toStage(event->position()), event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep});
}

bool StageView::event(QEvent* event) {
    // Tab is a key like any other; Qt would walk its own chain of focus.
    if (event->type() != QEvent::KeyPress)
        return QGraphicsView::event(event);
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
}

void StageView::keyPressEvent(QKeyEvent* event) {
    if (QGraphicsItem* typing = scene()->focusItem())
        scene()->sendEvent(typing, event);
    if (!event->isAutoRepeat())
        Stage::get().keyPressed.dispatch(event->key());
}

void StageView::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        Stage::get().keyReleased.dispatch(event->key());
}

} // namespace velbor
