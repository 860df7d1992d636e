#include "stage/picture_source.h"

#include "core/clock.h"
#include "core/trace.h"
#include "platform/files.h"
#include "stage/clip_file.h"
#include "stage/drawn.h"
#include "stage/stage.h"

#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <list>
#include <unordered_map>

namespace velbor {
namespace {

constexpr double largePicture = 600 * 400;

/// Qt shares out every tall shape among its thread pool, unless the painting itself runs there. For a picture of many
/// shapes the handing over costs twice as much as the painting. Nothing runs side by side: the caller waits.
void runInPoolAndWait(const std::function<void()>& paint) {
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        paint();
        done.release();
    });
    done.acquire();
}

struct KnownPictures : PerRun<KnownPictures> {
    QHash<QString, PictureSource::Shared> byPath;
};

/// The pictures that hold what they read, the most recently drawn first.
struct ReadPictures : PerRun<ReadPictures> {
    /// Puts it first, or adds it; then lets go of the least recently drawn beyond the room, but never of this one.
    void touch(const PictureSource& source, qsizetype cost) {
        if (const auto found = places.find(&source); found != places.end()) {
            order.splice(order.begin(), order, found->second);
        } else {
            order.push_front({&source, cost});
            places.emplace(&source, order.begin());
            held += cost;
        }
        while (held > PictureSource::readRoom(Drawn::screenDensity()) && order.size() > 1)
            order.back().source->letGo();
    }

    void forget(const PictureSource& source) {
        const auto found = places.find(&source);
        if (found == places.end())
            return;
        held -= found->second->cost;
        order.erase(found->second);
        places.erase(found);
    }

    struct Entry {
        const PictureSource* source;
        qsizetype cost;
    };
    std::list<Entry> order;
    std::unordered_map<const PictureSource*, std::list<Entry>::iterator> places;
    qsizetype held = 0;
};

/// Device pixels to a stage pixel along a side, for what the painter paints.
double densityOf(const QPainter& painter) {
    return std::sqrt(std::abs(painter.transform().determinant()));
}

PictureSource::Shared readPicture(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString stem = dot > path.lastIndexOf(u'/') ? path.left(dot) : path;
    for (const QString& file : {path, stem + ".png", stem + ".svg"})
        if (const auto bytes = Files::get().read(file))
            if (auto source = std::make_shared<const PictureSource>(file, *bytes); !source->size().isEmpty())
                return source;
    return nullptr;
}

/// The size that an SVG's first element gives in pixels, as Qt reads it; empty if it gives none or in other units.
QSizeF sizeInPixels(const QXmlStreamAttributes& attributes) {
    const auto pixels = [&](const char* name) {
        QStringView length = attributes.value(name);
        if (length.endsWith(u"px"))
            length.chop(2);
        bool isNumber = false;
        const double value = length.toDouble(&isNumber);
        // Qt cuts a length to whole pixels.
        return isNumber && value >= 1 ? static_cast<int>(value) : 0;
    };
    return QSizeF(pixels("width"), pixels("height"));
}

/// Whether the document, whose first element the reader has just read, is an SVG that holds together to its end: what
/// Qt asks before it reads any of it.
bool isWellFormedSvg(QXmlStreamReader& xml) {
    if (xml.name() != u"svg")
        return false;
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

/// Where the three bands of a nine-slice begin and end along one side.
std::array<int, 4> bands(int length, int border) {
    border = std::min(border, length / 2);
    return {0, border, length - border, length};
}

} // namespace

PictureSource::Shared PictureSource::find(const QString& address) {
    const QString path = address.section(u'?', 0, 0);
    auto& known = KnownPictures::get().byPath;
    Shared source = known.value(path);
    if (!source && (source = readPicture(path)))
        known.insert(path, source);
    return source;
}

PictureSource::Shared PictureSource::require(const QString& path) {
    Shared source = find(path);
    if (!source)
        traceContentFault("No picture " + path);
    return source;
}

void PictureSource::load(const Owner& owner, const QString& path, std::function<void(const Shared&)> done) {
    Clock::get().soon(owner, [path, done = std::move(done)] { done(find(path)); });
}

PictureSource::PictureSource(QString path, const QByteArray& bytes) : ownPath(std::move(path)) {
    if (ownPath.endsWith(".svg")) {
        cost = ClipFile::costOfDrawing(bytes.size());
        // A drawing's size stands in its first element, and it is read whole only when it is first drawn: many a
        // screen holds pictures that it does not show at once. Its text is still looked through to its end, far
        // quicker than reading its shapes, so that a broken file is no picture, as it would be if read now.
        if (QXmlStreamReader xml{bytes}; xml.readNextStartElement()) {
            slice = xml.attributes().value("data-slice").toDouble();
            ownSize = sizeInPixels(xml.attributes());
            if (!ownSize.isEmpty() && !isWellFormedSvg(xml)) {
                ownSize = {};
                return;
            }
        }
        if (ownSize.isEmpty()) {
            parse(bytes);
            if (svg)
                ownSize = svg->defaultSize();
        } else {
            // Until then its bytes count in the room as they stand.
            unread = bytes;
        }
    } else {
        parse(bytes);
        ownSize = raster.size();
        cost = raster.sizeInBytes();
    }
    if (!ownSize.isEmpty() && (isRead() || !unread.isEmpty()))
        ReadPictures::get().touch(*this, isRead() ? cost : unread.size());
}

PictureSource::~PictureSource() {
    ReadPictures::get().forget(*this);
}

qsizetype PictureSource::readRoom(double density) {
    return qRound(readScreens * Stage::width * Stage::height * density * density * 4);
}

qsizetype PictureSource::readHeld() {
    return ReadPictures::get().held;
}

void PictureSource::parse(const QByteArray& bytes) const {
    if (ownPath.endsWith(".svg")) {
        svg = std::make_unique<QSvgRenderer>(bytes);
        if (!svg->isValid())
            svg.reset();
    } else
        raster.loadFromData(bytes);
}

void PictureSource::letGo() const {
    ReadPictures::get().forget(*this);
    svg.reset();
    raster = {};
    unread = {};
}

void PictureSource::readForDrawing() const {
    if (!isRead()) {
        if (!unread.isEmpty()) {
            // It is counted again as what it holds once read.
            ReadPictures::get().forget(*this);
            parse(std::exchange(unread, {}));
        } else if (const auto bytes = Files::get().read(ownPath))
            parse(*bytes);
        if (!isRead()) {
            traceContentFault("The picture " + ownPath + " can no longer be read");
            return;
        }
    }
    ReadPictures::get().touch(*this, cost);
}

QSizeF PictureSource::size() const {
    return ownSize;
}

void PictureSource::draw(QPainter& painter, const QRectF& target) const {
    readForDrawing();
    if (slice > 0 && target.size() != size())
        drawSliced(painter, target);
    else
        drawWhole(painter, target);
}

void PictureSource::drawWhole(QPainter& painter, const QRectF& target) const {
    if (!isRead())
        return;
    if (!svg)
        painter.drawImage(target, raster);
    else if (size().width() * size().height() < largePicture)
        svg->render(&painter, target);
    else
        runInPoolAndWait([&] { svg->render(&painter, target); });
}

QImage PictureSource::toImage(QSize pixels) const {
    QImage image{pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    readForDrawing();
    QPainter painter{&image};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawWhole(painter, image.rect());
    return image;
}

void PictureSource::drawSliced(QPainter& painter, const QRectF& target) const {
    // Cut in device pixels, so that no seam shows between the pieces.
    const double scale = densityOf(painter);
    const QImage whole = toImage((size() * scale).toSize());
    const QSize pixels = (target.size() * scale).toSize().expandedTo({1, 1});
    const int border = qRound(slice * scale);
    const auto fromX = bands(whole.width(), std::min(border, (whole.width() - 1) / 2)),
               toX = bands(pixels.width(), border);
    const auto fromY = bands(whole.height(), std::min(border, (whole.height() - 1) / 2)),
               toY = bands(pixels.height(), border);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(target.topLeft());
    painter.scale(1 / scale, 1 / scale);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto piece = [&](const auto& x, const auto& y) {
                return QRect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            };
            if (!piece(toX, toY).isEmpty() && !piece(fromX, fromY).isEmpty())
                painter.drawImage(piece(toX, toY), whole.copy(piece(fromX, fromY)));
        }
    painter.restore();
}

} // namespace velbor
