/*
 * Paints a box from its stored look. Each setter changes the look and goes through `resized`,
 * which asks for a redraw under a hash of all that `draw` reads.
 */
#include "stage/shapes.h"

#include <QPainter>

namespace velbor {

Box::Box(const Options& options) : look(options) {
    place(options);
}

void Box::setFill(Rgb colour, double alpha) {
    look.fill = colour;
    look.fillAlpha = alpha;
    resized();
}

void Box::setBorder(Rgb colour, double width) {
    look.border = colour;
    look.borderWidth = width;
    resized();
}

void Box::resized() {
    // A property that `draw` comes to use must join this hash, or boxes that differ only in it
    // would share a key.
    redraw({{}, size()}, qHashMulti(0, width(), height(), look.fill, look.fillAlpha, look.border, look.borderWidth,
                             look.radius, look.ellipse));
}

void Box::draw(QPainter& painter) const {
    QColor fill{look.fill};
    fill.setAlphaF(static_cast<float>(look.fillAlpha));
    painter.setBrush(fill);
    painter.setPen(look.borderWidth > 0 ? QPen{QColor{look.border}, look.borderWidth} : QPen{Qt::NoPen});
    // A pen straddles its path, so half its width is taken off each side: a border of 4 on a 100
    // by 50 box runs along 2 to 98 and 2 to 48.
    const double inset = look.borderWidth / 2;
    const QRectF box = QRectF{{}, size()}.adjusted(inset, inset, -inset, -inset);
    if (look.ellipse)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, look.radius, look.radius);
}

} // namespace velbor
