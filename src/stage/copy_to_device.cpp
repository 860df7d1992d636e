#include "stage/copy_to_device.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

namespace velbor {
namespace {

const QPaintDevice* seenDevice = nullptr;
QRect seenRect;
double seenRatio = 1;
int seenHeight = 0;
QTransform seenToStage;

} // namespace

void copyToDevice(QPainter& painter, QPoint at, const QPixmap& pixmap) {
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion painted = engine ? engine->systemClip() : QRegion{};
    // What lies within the part seen needs no limit.
    const bool limited = seenDevice && painter.device() == seenDevice && !seenRect.contains(QRect{at, pixmap.size()});
    // A clip of the painter's own, as within a node that clips its children, is left to the engine.
    if (painter.hasClipping() || (painted.rectCount() <= 1 && !limited))
        return painter.drawPixmap(at, pixmap);
    // The region lies on the device, which a widget's painter reaches through an offset of its own.
    const QPoint offset = painter.deviceTransform().map(QPointF{}).toPoint();
    QRect whole{at, pixmap.size()};
    if (limited)
        whole &= seenRect;
    const QRegion shown = painted.isEmpty() ? QRegion{whole} : painted.translated(-offset) & whole;
    for (const QRect& part : shown) {
        painter.setClipRect(part);
        painter.drawPixmap(part.topLeft(), pixmap, part.translated(-at));
    }
    painter.setClipping(false);
}

SeenOnDevice::SeenOnDevice(const QPaintDevice& device, QRect seen, const QTransform& toStage)
    : before{seenDevice},
      seenBefore{seenRect},
      ratioBefore{seenRatio},
      heightBefore{seenHeight},
      toStageBefore{seenToStage} {
    seenDevice = &device;
    seenRect = seen;
    seenRatio = device.devicePixelRatio();
    seenHeight = device.height();
    seenToStage = toStage;
}

SeenOnDevice::~SeenOnDevice() {
    seenDevice = before;
    seenRect = seenBefore;
    seenRatio = ratioBefore;
    seenHeight = heightBefore;
    seenToStage = toStageBefore;
}

std::optional<QTransform> stageTransformOf(const QPainter& painter) {
    if (!seenDevice || painter.device() != seenDevice)
        return std::nullopt;
    return painter.worldTransform() * seenToStage;
}

double devicePixelRatioOf(const QPaintDevice& device) {
    return &device == seenDevice ? seenRatio : device.devicePixelRatio();
}

double deviceHeightOf(const QPaintDevice& device) {
    return &device == seenDevice ? seenHeight : device.height();
}

} // namespace velbor
