#pragma once

#include <QRect>
#include <QTransform>

#include <optional>

class QPainter;
class QPaintDevice;
class QPixmap;

namespace velbor {

/// Copies a pixmap of device pixels to whole pixels of a painter whose transform has been reset to the device's.
///
/// When a frame paints only what changed, its region is many rectangles, and under such a clip Qt's raster engine
/// blends and copies pixel by pixel through a general path. So the pixmap is drawn once for each rectangle of the
/// region that it meets, clipped to that one alone: the fast path, and three to four times fewer pixels than the
/// rectangle round all that changed.
void copyToDevice(QPainter& painter, QPoint at, const QPixmap& pixmap);

/// While one lives, copies to `device` are drawn only within `seen`, in its device pixels: what lies beyond it, such
/// as the margins beside the stage that the view paints black, is painted over anyway. It also keeps the device's
/// density and height for the frame, which a window otherwise looks up from its screen for every node painted, and
/// `toStage`, which takes the device's logical pixels to the stage.
class SeenOnDevice {
public:
    SeenOnDevice(const QPaintDevice& device, QRect seen, const QTransform& toStage);
    ~SeenOnDevice();
    SeenOnDevice(const SeenOnDevice&) = delete;
    SeenOnDevice& operator=(const SeenOnDevice&) = delete;

private:
    const QPaintDevice* before;
    QRect seenBefore;
    double ratioBefore;
    int heightBefore;
    QTransform toStageBefore;
};

/// What takes a node's own coordinates to the stage's, read from the painter that paints it on the device seen, where
/// the world transform is the node's scene transform and the view's: asking the node for its scene transform walks up
/// all its ancestors. None on another device.
std::optional<QTransform> stageTransformOf(const QPainter& painter);

/// The device pixels to a pixel of the painter's device, and its height in those pixels.
double devicePixelRatioOf(const QPaintDevice& device);
double deviceHeightOf(const QPaintDevice& device);

} // namespace velbor
