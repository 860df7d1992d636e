#include "stage/drawn_together.h"

#include <QPainter>

#include <algorithm>

namespace velbor {

DrawnTogether::~DrawnTogether() {
    // What outlives it paints itself again.
    for (Drawn* part : joined)
        paintsItselfAgain(*part);
}

void DrawnTogether::join(Drawn& part) {
    if (part.paintedBy == this)
        return;
    takeToPaint(part);
    joined.push_back(&part);
    partChanged();
}

void DrawnTogether::leave(Drawn& part) {
    std::erase(joined, &part);
    part.paintedBy = nullptr;
    partChanged();
}

QTransform DrawnTogether::placeOf(const Drawn& part) const {
    return part.itemTransform(this);
}

void DrawnTogether::partChanged() {
    QRectF bounds;
    // The same parts, saying the same where they stood, are the same picture, as a crowd's lines that make room for
    // each other and come back; one that cannot tell whether it is the same makes it a picture of its own.
    std::size_t key = qHash(joined.size());
    for (const Drawn* part : joined) {
        if (!part->isVisibleTo(parentItem()) || part->artBounds.isEmpty())
            continue;
        const QTransform place = placeOf(*part);
        bounds |= place.mapRect(part->artBounds);
        key = part->artKey && key ? qHashMulti(key, part->artKey, place.m11(), place.m22(), place.dx(), place.dy()) : 0;
    }
    redraw(bounds, key);
}

void DrawnTogether::draw(QPainter& painter) const {
    const QTransform own = painter.transform();
    for (const Drawn* part : joined)
        if (part->isVisibleTo(parentItem()) && !part->artBounds.isEmpty()) {
            painter.setTransform(placeOf(*part) * own);
            part->draw(painter);
        }
    painter.setTransform(own);
}

Glow DrawnTogether::outline() const {
    return joined.empty() ? Glow{} : joined.front()->outline();
}

} // namespace velbor
