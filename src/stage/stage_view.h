#pragma once

#include "stage/pointer_input.h"

#include <QGraphicsView>
#include <QRegion>

namespace velbor {

/// The side of the square cells, in window pixels, in which the window paints what changed.
constexpr int regionCell = 16;

/// The cells of `regionCell` pixels that `changed` touches, within `within`, in as few rectangles as bands of cells
/// allow: each row of cells gives one rectangle for each run of cells touched, and rows alike make one band.
///
/// A frame of the walking base changes some hundred and fifty small rectangles, and their region holds rows of many
/// narrow rectangles where they overlap. Every picture is copied once for each rectangle of the region that it meets,
/// each with a clip of its own (`copyToDevice`), and that copy's cost grows with their count far more than with the
/// few pixels that whole cells add.
QRegion inCells(const QRegion& changed, QRect within);

/// The window: shows the stage as large as fits, and feeds it the player's input.
class StageView final : public QGraphicsView {
public:
    StageView();

    QPointF toWindow(QPointF stagePoint) const { return viewportTransform().map(stagePoint); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent*) override { input.leave(); }
    void contextMenuEvent(QContextMenuEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointF toStage(QPointF windowPoint) const { return viewportTransform().inverted().map(windowPoint); }

    PointerInput input;
};

} // namespace velbor
