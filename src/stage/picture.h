#pragma once

#include "stage/drawn.h"

namespace velbor {

class PictureSource;

/// The path of a skin: "panel" is "images/skins/panel". A name with a "/" in it is a path already.
QString skinPath(const QString& skin);

/// Shows a picture file, at its own size or stretched to the size given.
class Picture : public Drawn {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        /// A path such as "images/icons/gold.png", or the name of a skin such as "panel".
        QString source{};
        /// Fits it into the size and centres it there, in place of stretching it.
        bool keepAspect = false;
        double scale = 1;
        bool visible = true;
    };

    Picture() = default;
    explicit Picture(const Options& options);

    /// Whether there is such a picture. Ask first when the path depends on what a server said.
    static bool exists(const QString& source);

    /// "" shows nothing; a missing picture is a content fault.
    void setSource(const QString& source);
    const QString& source() const { return requested; }

protected:
    void resized() override;
    void draw(QPainter& painter) const override;

private:
    QRectF target() const;

    QString requested;
    std::shared_ptr<const PictureSource> file;
    bool keepAspect = false;
};

} // namespace velbor
