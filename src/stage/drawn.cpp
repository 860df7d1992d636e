#include "stage/drawn.h"

#include "core/lifetime.h"

#include <QCache>
#include <QPainter>

#include <cmath>

namespace velbor {
namespace {

/// Room for a halo when deciding whether a node is in view.
constexpr double cullingMargin = 16;
/// No pixmap reaches further from its node's origin, however long a text it is given.
constexpr QRect largestPixmap{-3000, -2000, 9000, 6000};

/// The pixmaps that nodes share. The least recently used go first; a node keeps the one that it shows.
struct PixmapCache : PerRun<PixmapCache> {
    /// In pixels at one device pixel to a stage pixel; a denser screen gets as much more.
    static constexpr qsizetype basicRoom = 9'000'000;
    QCache<std::size_t, Drawn::Baked> entries{basicRoom};
};

std::size_t hashOf(const QTransform& transform) {
    const auto rounded = [](double factor) { return qRound(factor * 1024); };
    return qHashMulti(
        1, rounded(transform.m11()), rounded(transform.m12()), rounded(transform.m21()), rounded(transform.m22()));
}

} // namespace

Drawn::Drawn() {
    setFlag(ItemHasNoContents, false);
}

QRectF Drawn::boundingRect() const {
    return artBounds.adjusted(-cullingMargin, -cullingMargin, cullingMargin, cullingMargin);
}

void Drawn::redraw(const QRectF& bounds, std::size_t key) {
    if (key && key == artKey && bounds == artBounds)
        return;
    if (bounds != artBounds) {
        prepareGeometryChange();
        artBounds = bounds;
        tellParent();
    }
    artKey = key;
    bakedFor = 0;
    update();
}

void Drawn::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (artBounds.isEmpty())
        return;
    const double ratio = painter->device()->devicePixelRatio();
    const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    const Effects& applied = effects();

    if (const std::size_t wanted = qHashMulti(hashOf(toDevice), applied.hash()); wanted != bakedFor) {
        bakedFor = wanted;
        auto& cache = PixmapCache::get().entries;
        const std::size_t key = qHashMulti(wanted, artKey);
        if (const Baked* shared = artKey ? cache.object(key) : nullptr) {
            baked = *shared;
        } else {
            baked = bake({toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0}, applied);
            const double density = std::max(1.0, painter->device()->height() * ratio / 650);
            if (artKey)
                cache.insert(
                    key, new Baked{baked}, qRound(baked.pixmap.width() * baked.pixmap.height() / (density * density)));
        }
    }
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->drawPixmap(QPointF{toDevice.dx(), toDevice.dy()}.toPoint() + baked.offset, baked.pixmap);
}

Drawn::Baked Drawn::bake(const QTransform& transform, const Effects& applied) const {
    const double scale = std::sqrt(std::abs(transform.determinant()));
    const int margin = static_cast<int>(std::ceil((outline().radius + applied.glow.radius) * scale));
    const QRect box = transform.mapRect(artBounds).intersected(largestPixmap).toAlignedRect() +
                      QMargins{margin, margin, margin, margin};
    if (box.isEmpty())
        return {};

    QImage image{box.size(), QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    {
        QPainter painter{&image};
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(transform * QTransform::fromTranslate(-box.x(), -box.y()));
        draw(painter);
    }
    applyGlow(image, outline(), scale);
    applyEffects(image, applied, scale);
    return {QPixmap::fromImage(std::move(image)), box.topLeft()};
}

QVariant Drawn::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Screens are never unloaded, so a hidden one must not hold on to its pixels.
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        baked = {};
        bakedFor = 0;
    }
    return Node::itemChange(change, value);
}

} // namespace velbor
