#include "stage/rich_text.h"

#include "core/lifetime.h"
#include "stage/picture_source.h"

#include <QCache>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace velbor {
namespace {

/// Inline pictures are kept this much larger than they are laid out, to stay sharp on a dense screen.
constexpr double oversampling = 2;

/// The inline pictures made lately, so that every line that shows the same face or mark at the same size shares one
/// image: the chat keeps hundreds of lines, and a copy each held megabytes. Those that lines still show stay with the
/// lines when the cache lets them go.
struct InlinePictures : PerRun<InlinePictures> {
    /// In kilobytes.
    static constexpr qsizetype room = 2048;
    QCache<QString, QImage> made{room};

    QImage of(const PictureSource& source, QSize pixels) {
        const QString key =
            source.path() + '@' + QString::number(pixels.width()) + 'x' + QString::number(pixels.height());
        if (const QImage* found = made.object(key))
            return *found;
        QImage image = source.toImage(pixels);
        made.insert(key, new QImage{image}, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
        return image;
    }
};

QTextCharFormat formatOf(const TextRun& run) {
    QTextCharFormat format;
    if (run.colour)
        format.setForeground(QColor{*run.colour});
    if (run.size)
        format.setProperty(QTextFormat::FontPixelSize, *run.size);
    if (run.bold)
        format.setFontWeight(QFont::Bold);
    if (run.underlined)
        format.setFontUnderline(true);
    if (run.link) {
        format.setAnchor(true);
        format.setAnchorHref("event:" + *run.link);
    }
    return format;
}

void insertPicture(QTextCursor& cursor, const QString& path, double maxHeight) {
    const auto source = PictureSource::require(path);
    if (!source)
        return;
    QSizeF size = source->size();
    if (maxHeight > 0 && size.height() > maxHeight)
        size *= maxHeight / size.height();
    cursor.document()->addResource(
        QTextDocument::ImageResource, QUrl{path}, InlinePictures::get().of(*source, (size * oversampling).toSize()));
    QTextImageFormat format;
    format.setName(path);
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    cursor.insertImage(format);
}

} // namespace

void insertMarkup(QTextCursor& cursor, const Markup& markup, double pictureHeight) {
    for (const TextRun& run : markup.runs()) {
        if (!run.picture.isEmpty())
            insertPicture(cursor, run.picture, pictureHeight);
        else
            cursor.insertText(run.text, formatOf(run));
        if (run.text.endsWith(u'\n') || !run.align.isEmpty()) {
            QTextBlockFormat block;
            if (run.align == "center" || run.align == "right")
                block.setAlignment(run.align == "center" ? Qt::AlignHCenter : Qt::AlignRight);
            cursor.setBlockFormat(block);
        }
    }
}

void setLineHeight(QTextDocument& document, double pixels) {
    QTextBlockFormat format;
    format.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
    QTextCursor all{&document};
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

} // namespace velbor
