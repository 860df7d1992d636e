#pragma once

#include "core/owner.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace velbor {

/// One picture file, drawn at any size. A drawing whose first element gives its size is read whole only when it is
/// first drawn.
///
/// What a picture holds once read (an SVG's parsed shapes, a photo's decoded pixels) is needed only while a node bakes
/// it: every screen stays built once opened, and its pictures with it. So all pictures together keep what they read
/// within a room of so many screens' worth of device pixels, letting go of those least recently drawn; one let go is
/// read again from its file when it is next drawn. Its size and its slice are kept.
class PictureSource {
public:
    using Shared = std::shared_ptr<const PictureSource>;

    /// The file of that path if there is one, else the SVG of the same name; null when there is neither or it is
    /// broken. The path may have any extension or none, and a version suffix.
    static Shared find(const QString& path);
    /// As `find`, but a miss is a content fault.
    static Shared require(const QString& path);
    /// Finds it in a later turn.
    static void load(const Owner& owner, const QString& path, std::function<void(const Shared&)> done);

    PictureSource(QString path, const QByteArray& bytes);
    ~PictureSource();

    const QString& path() const { return ownPath; }
    QSizeF size() const;
    /// Fills the rectangle; a nine-slice keeps the size of its border.
    void draw(QPainter& painter, const QRectF& target) const;
    QImage toImage(QSize pixels) const;

    /// What the pictures read may hold together, as so many screens' worth of device pixels.
    static constexpr double readScreens = 0.5;
    /// In bytes, on a screen of that density: device pixels to a stage pixel along a side.
    static qsizetype readRoom(double density);
    /// What the pictures read hold now, in bytes, by estimate.
    static qsizetype readHeld();
    /// Whether what it read of its file is held now.
    bool isRead() const { return svg || !raster.isNull(); }
    /// Lets go of what it read; it is read again when next drawn.
    void letGo() const;

private:
    /// Reads its file again if it was let go, and counts it as the most recently drawn.
    void readForDrawing() const;
    void parse(const QByteArray& bytes) const;

    void drawWhole(QPainter& painter, const QRectF& target) const;
    void drawSliced(QPainter& painter, const QRectF& target) const;

    QString ownPath;
    mutable std::unique_ptr<QSvgRenderer> svg;
    mutable QImage raster;
    /// The file's bytes, from the moment it is found until it is first drawn or the room lets go of them.
    mutable QByteArray unread;
    QSizeF ownSize;
    double slice = 0;
    /// What it holds once read, in bytes.
    qsizetype cost = 0;
};

} // namespace velbor
