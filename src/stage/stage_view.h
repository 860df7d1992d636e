/*
 * Scales the stage into the window and hands pointer events, in stage coordinates, to
 * `PointerInput`. `resizeEvent` sets the transform that `toWindow` and `toStage` both read.
 */
#pragma once

#include "stage/pointer_input.h"

#include <QGraphicsView>

namespace velbor {

/// The window: shows the stage as large as fits, and feeds it the player's input.
class StageView final : public QGraphicsView {
public:
    StageView();

    // Gives logical pixels of the viewport; a caller that wants device pixels must still apply the
    // pixel ratio.
    QPointF toWindow(QPointF stagePoint) const { return viewportTransform().map(stagePoint); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Qt sends a double click in place of the second press, so without this the second of two
    // quick taps would be lost.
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
