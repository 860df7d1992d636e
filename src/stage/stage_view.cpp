#include "stage/stage_view.h"

#include "stage/copy_to_device.h"
#include "stage/covering.h"
#include "stage/drawn.h"
#include "stage/stage.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPaintEvent>

#include <vector>

namespace velbor {

QRegion inCells(const QRegion& changed, QRect within) {
    const QRect area = changed.boundingRect() & within;
    if (area.isEmpty())
        return {};
    const QPoint first{area.left() / regionCell, area.top() / regionCell};
    const int columns = area.right() / regionCell - first.x() + 1, rows = area.bottom() / regionCell - first.y() + 1;
    std::vector<bool> marked(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const auto at = [&](int row, int column) { return static_cast<std::size_t>(row) * columns + column; };
    for (const QRect& part : changed)
        if (const QRect cut = part & area; !cut.isEmpty())
            for (int row = cut.top() / regionCell - first.y(); row <= cut.bottom() / regionCell - first.y(); ++row)
                for (int column = cut.left() / regionCell - first.x(); column <= cut.right() / regionCell - first.x();
                     ++column)
                    marked[at(row, column)] = true;
    // Each row of cells gives the runs of cells marked in it, and rows with the same runs make one band.
    std::vector<QRect> parts;
    std::vector<std::pair<int, int>> runs, band;
    int bandTop = 0;
    const auto endBand = [&](int bottom) {
        for (const auto& [left, right] : band)
            parts.push_back(QRect{QPoint{left, bandTop}, QPoint{right, bottom}} & within);
    };
    for (int row = 0; row <= rows; ++row) {
        runs.clear();
        for (int column = 0; row < rows && column < columns; ++column)
            if (marked[at(row, column)]) {
                const int start = column;
                while (column + 1 < columns && marked[at(row, column + 1)])
                    ++column;
                runs.emplace_back((first.x() + start) * regionCell, (first.x() + column + 1) * regionCell - 1);
            }
        if (row > 0 && runs == band)
            continue;
        const int top = (first.y() + row) * regionCell;
        endBand(top - 1);
        band = runs;
        bandTop = top;
    }
    std::erase_if(parts, [](const QRect& part) { return part.isEmpty(); });
    QRegion region;
    region.setRects(parts.data(), static_cast<int>(parts.size()));
    return region;
}

StageView::StageView() : QGraphicsView(&Stage::get().scene()) {
    // Copies only what changed, as Qt's smallest region, and each node copies itself once for each rectangle of that
    // region which it meets (`copyToDevice`). On the walking base at 2400 by 1080 the rectangle round all that changed
    // spans half the window, and the region an eighth: 10.7 to 10.9 % of a core, against 17.9 to 19.1 % for the
    // rectangle. Without `copyToDevice` the region read 29 to 34 %, for its clip of many rectangles. The region is
    // painted in whole cells (`inCells`), for a copy costs more for its count than for its pixels.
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
    // What changed is painted in whole cells of the window (`inCells`), which the window's own clip is widened to for
    // the paint. Only what changed is shown of it; the rest of the cells is painted as it stands already.
    QBackingStore* const store = viewport()->backingStore();
    QPaintEngine* const engine = store && store->paintDevice() ? store->paintDevice()->paintEngine() : nullptr;
    const QPoint offset = viewport()->mapTo(viewport()->window(), QPoint{});
    const QRegion& changed = event->region();
    // A window of denser pixels, or one whose clip is not what changed, is painted as it asks.
    if (ratio != 1 || !engine || engine->isActive() || changed.rectCount() <= 1 ||
        engine->systemClip() != changed.translated(offset))
        return QGraphicsView::paintEvent(event);
    const QRegion cells = inCells(changed, viewport()->rect());
    engine->setSystemClip(cells.translated(offset));
    QPaintEvent inWholeCells{cells};
    QGraphicsView::paintEvent(&inWholeCells);
    engine->setSystemClip(changed.translated(offset));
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
