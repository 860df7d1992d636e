/*
 * Finds the file for a source and works out the box it fills. A new source or size ends in
 * `resized`, which gives `redraw` that box and a key; `draw` computes the same box again and needs
 * a file.
 */
#include "stage/picture.h"

#include "stage/picture_source.h"

namespace velbor {

QString skinPath(const QString& skin) {
    return skin.contains(u'/') ? skin : "images/skins/" + skin;
}

Picture::Picture(const Options& options) : keepAspect(options.keepAspect) {
    place(options);
    setSource(options.source);
}

bool Picture::exists(const QString& source) {
    return PictureSource::find(skinPath(source)) != nullptr;
}

void Picture::setSource(const QString& source) {
    if (std::exchange(requested, source) == source)
        return;
    file = source.isEmpty() ? nullptr : PictureSource::require(skinPath(source));
    resized();
}

QRectF Picture::target() const {
    if (!file)
        return {};
    if (size().isNull())
        return {{}, file->size()};
    // A 200 by 100 picture kept in 100 by 100 becomes 100 by 50, set 25 down.
    const QSizeF fitted = keepAspect ? file->size().scaled(size(), Qt::KeepAspectRatio) : size();
    return {QPointF{width() - fitted.width(), height() - fitted.height()} / 2, fitted};
}

void Picture::resized() {
    const QRectF box = target();
    // `keepAspect` needs no place in the key, as its effect is in the box.
    redraw(box, file ? qHashMulti(0, file->path(), box.x(), box.y(), box.width(), box.height()) : 0);
}

void Picture::draw(QPainter& painter) const {
    file->draw(painter, target());
}

} // namespace velbor
