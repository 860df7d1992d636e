#pragma once

#include "stage/node.h"

#include <QPixmap>

namespace velbor {

/// A node with a picture of its own. It is drawn once, at the size it has on the device, and from then on only copied
/// to whole pixels: scaling at paint time is what breaks the frame rate.
class Drawn : public Node {
public:
    Drawn();

    QRectF area() const override { return size().isEmpty() ? artBounds : QRectF{{}, size()}; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;

    /// The pixmap last painted and its offset from the node's origin on the device; null before the first paint.
    const QPixmap& bakedPixmap() const { return baked.pixmap; }
    QPoint bakedOffset() const { return baked.offset; }

    struct Baked {
        QPixmap pixmap;
        QPoint offset;
    };

protected:
    /// Says that what `draw` draws has changed, and where it lies. Nodes with the same nonzero key share one pixmap.
    void redraw(const QRectF& bounds, std::size_t key = 0);
    virtual void draw(QPainter& painter) const = 0;
    /// An outline under any effects.
    virtual Glow outline() const { return {}; }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    Baked bake(const QTransform& transform, const Effects& applied) const;

    QRectF artBounds;
    std::size_t artKey = 0;
    /// Stands for the transform and the effects that `baked` was made with.
    std::size_t bakedFor = 0;
    Baked baked;
};

} // namespace velbor
