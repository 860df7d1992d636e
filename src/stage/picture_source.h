#pragma once

#include "core/owner.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace velbor {

/// One picture file, read once and drawn at any size.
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

private:
    void drawWhole(QPainter& painter, const QRectF& target) const;
    void drawSliced(QPainter& painter, const QRectF& target) const;

    QString ownPath;
    std::unique_ptr<QSvgRenderer> svg;
    QImage raster;
    double slice = 0;
};

} // namespace velbor
