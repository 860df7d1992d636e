#include "stage/drawn.h"

#include "core/clock.h"
#include "core/lifetime.h"
#include "core/owner.h"
#include "stage/copy_to_device.h"
#include "stage/stage.h"

#include <QCache>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QThreadPool>

#include <lz4.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>

namespace velbor {

struct PackedPicture {
    /// Each part holds so many bytes of pixels unpacked, but the last, which holds the rest.
    static constexpr qsizetype partSize = 1024 * 1024;

    /// Away from the frames: reads the image alone. What it packs lies in `scratch`, a block as large as the worst
    /// case, of which only the pages written are taken up; `keep` moves it to a block of its own size.
    void pack(const QImage& image) {
        const qsizetype total = image.sizeInBytes();
        qsizetype room = 0;
        for (qsizetype from = 0; from < total; from += partSize)
            room += LZ4_compressBound(static_cast<int>(std::min(partSize, total - from)));
        scratch = QByteArray{room, Qt::Uninitialized};
        qsizetype written = 0;
        for (qsizetype from = 0; from < total; from += partSize) {
            const int length = static_cast<int>(std::min(partSize, total - from));
            const int packedLength = LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()) + from,
                scratch.data() + written, length, static_cast<int>(room - written));
            if (packedLength <= 0) {
                scratch.clear();
                parts.clear();
                return;
            }
            parts.push_back(packedLength);
            written += packedLength;
        }
        scratch.truncate(written);
        size = image.size();
        format = image.format();
        lineLength = image.bytesPerLine();
    }

    /// On the thread that made the node, whose allocator hands freed memory back; the worker's keeps what it is given.
    void keep() {
        bytes = QByteArray{scratch.constData(), scratch.size()};
        scratch = {};
    }

    /// Null if the bytes do not make the picture that was packed.
    QImage unpacked() const {
        QImage image{size, format};
        if (image.isNull() || image.bytesPerLine() != lineLength || bytes.isEmpty())
            return {};
        const qsizetype total = image.sizeInBytes();
        qsizetype from = 0;
        const char* source = bytes.constData();
        for (const int packedLength : parts) {
            const int length = static_cast<int>(std::min(partSize, total - from));
            if (length <= 0 || source + packedLength > bytes.constData() + bytes.size() ||
                LZ4_decompress_safe(source, reinterpret_cast<char*>(image.bits()) + from, packedLength, length) !=
                    length)
                return {};
            source += packedLength;
            from += length;
        }
        return from == total ? image : QImage{};
    }

    QByteArray bytes;
    QByteArray scratch;
    std::vector<int> parts;
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    qsizetype lineLength = 0;
    /// What it was baked for, as in `Drawn::Baked`.
    QPoint offset;
    QTransform made;
    std::size_t bakedFor = 0;
};

namespace {

/// No pixmap reaches further from its node's origin, however long a text it is given.
constexpr QRect largestPixmap{-3000, -2000, 9000, 6000};
/// What a frame may spend on baking, in milliseconds: enough for a few names, not for a figure.
constexpr double bakingInAFrame = 0.5;
/// What may be spent on baking between one frame and the next: a frame at 60 a second leaves far more time than that.
constexpr double bakingBetweenFrames = 4;

/// The pixmaps that nodes share, in bytes. The least recently used go first; a node keeps the one that it shows.
struct PixmapCache : PerRun<PixmapCache> {
    QCache<std::size_t, Drawn::Baked> entries{Drawn::sharedRoom(1)};
    /// That of the screen last painted on.
    double density = 1;
};

/// Packs pictures away from the frames, one at a time, and keeps count of what the packed ones hold.
struct Packing : PerRun<Packing> {
    Packing() { workers.setMaxThreadCount(1); }
    /// What is packed is handed back to the receiver, which must outlive every packing under way.
    ~Packing() { workers.waitForDone(); }
    Packing(const Packing&) = delete;
    Packing& operator=(const Packing&) = delete;

    /// Forgets those that are gone; what the others hold.
    qsizetype prune() {
        std::erase_if(kept, [](const Kept& each) { return each.picture.expired(); });
        qsizetype held = 0;
        for (const Kept& each : kept)
            if (const auto picture = each.picture.lock())
                held += picture->bytes.size();
        return held;
    }

    struct Kept {
        /// Hidden, as a closed screen, rather than covered, as the base beneath a fight or a box, it is less likely to
        /// show again soon.
        Weak<Drawn> node;
        /// Gone once the node drops it: it unpacked it, changed, or is gone.
        std::weak_ptr<const PackedPicture> picture;
    };
    QThreadPool workers;
    QObject receiver;
    /// In the order in which they were packed.
    std::deque<Kept> kept;
};

/// What the frame being painted has spent on baking, and the nodes that wait for their turn.
struct Baking : PerRun<Baking> {
    struct Turn {
        /// Null once the node is gone. Not tied to its callbacks: a node that drops those still waits for its turn.
        Drawn* node() const { return alive ? drawn : nullptr; }

        Drawn* drawn = nullptr;
        Lifeline alive;
        QTransform linear;
        double density = 1;
    };

    /// How long a bake of so many pixels may take, for a node that has not baked before.
    double estimate(double pixels) const { return pixels * costOfAPixel; }
    void add(double cost, double pixels) {
        spent += cost;
        if (pixels > 0)
            costOfAPixel += (cost / pixels - costOfAPixel) / 8;
    }

    /// In the frame being painted.
    double spent = 0;
    /// In milliseconds, of the bakes so far: drawing a figure or a line of text costs much the same for its size.
    double costOfAPixel = 5e-5;
    int everything = 0;
    std::deque<Turn> turns;
    /// The last picture painted that nothing shows through, such as a map's ground.
    Drawn* ground = nullptr;
    Lifeline groundAlive;
    /// Whether the nodes that wait have a turn of their own coming.
    bool served = false;
    Owner owner;
};

std::size_t hashOf(const QTransform& transform) {
    const auto rounded = [](double factor) { return qRound(factor * 1024); };
    return qHashMulti(
        1, rounded(transform.m11()), rounded(transform.m12()), rounded(transform.m21()), rounded(transform.m22()));
}

/// Turns a picture about the node's vertical axis on the device.
const QTransform mirror = QTransform::fromScale(-1, 1);

Drawn::Baked mirrored(const Drawn::Baked& baked) {
    return {QPixmap::fromImage(baked.pixmap.toImage().mirrored(true, false)),
        {-baked.offset.x() - baked.pixmap.width(), baked.offset.y()}, baked.made * mirror};
}

/// The least rectangle outside which a premultiplied picture is wholly see-through; empty if all of it is.
QRect seenPart(const QImage& image) {
    const auto row = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const auto isClear = [&](int y) {
        return std::all_of(row(y), row(y) + image.width(), [](QRgb pixel) { return pixel == 0; });
    };
    int top = 0;
    int bottom = image.height() - 1;
    while (top <= bottom && isClear(top))
        ++top;
    while (bottom > top && isClear(bottom))
        --bottom;
    if (top > bottom)
        return {};
    int left = image.width() - 1;
    int right = 0;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* pixels = row(y);
        for (int x = 0; x < left; ++x)
            if (pixels[x] != 0) {
                left = x;
                break;
            }
        for (int x = image.width() - 1; x > right; --x)
            if (pixels[x] != 0) {
                right = x;
                break;
            }
    }
    return QRect{QPoint{std::min(left, right), top}, QPoint{std::max(left, right), bottom}};
}

/// Whether every pixel is opaque but those of its outermost rows and columns, which its edges may cross.
bool isOpaqueWithin(const QImage& image) {
    for (int y = 1; y < image.height() - 1; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(pixels + 1, pixels + image.width() - 1, [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return image.width() > 2 && image.height() > 2;
}

/// A picture as wide and as high as the stage, such as a map's ground, that nothing shows through is copied each
/// frame rather than blended: several times cheaper. Its edges lie on the stage's, over the black beyond it.
QImage withoutAlphaIfGround(QImage image, const QTransform& transform) {
    const QSize stage = transform.mapRect(Stage::bounds).toAlignedRect().size() - QSize{1, 1};
    if (image.width() < stage.width() || image.height() < stage.height() || !isOpaqueWithin(image))
        return image;
    QImage ground{image.size(), QImage::Format_RGB32};
    ground.fill(Qt::black);
    QPainter{&ground}.drawImage(0, 0, image);
    return ground;
}

/// What a pixmap takes of the cache's room, in bytes.
qsizetype costOf(const QPixmap& pixmap) {
    return qsizetype{pixmap.width()} * pixmap.height() * 4;
}

/// The device's screen decides how much the cache may hold.
QCache<std::size_t, Drawn::Baked>& sharedPixmaps(double density) {
    PixmapCache::get().density = density;
    auto& cache = PixmapCache::get().entries;
    if (const qsizetype room = Drawn::sharedRoom(density); cache.maxCost() != room)
        cache.setMaxCost(room);
    return cache;
}

/// Those that wait get their next turn after a frame that draws them, and what was baked may not be in sight.
void askForFrame(const std::deque<Baking::Turn>& turns) {
    for (const Baking::Turn& turn : turns)
        if (Drawn* node = turn.node())
            node->update();
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

qsizetype Drawn::sharedRoom(double density) {
    return qRound(sharedScreens * Stage::width * Stage::height * density * density * 4);
}

double Drawn::screenDensity() {
    return PixmapCache::get().density;
}

qsizetype Drawn::sharedHeld() {
    return PixmapCache::get().entries.totalCost();
}

qsizetype Drawn::packedRoom(double density) {
    return qRound(packedScreens * Stage::width * Stage::height * density * density * 4);
}

qsizetype Drawn::packedHeld() {
    return Packing::get().prune();
}

void Drawn::finishPacking() {
    Packing& packing = Packing::get();
    packing.workers.waitForDone();
    QCoreApplication::sendPostedEvents(&packing.receiver, QEvent::MetaCall);
}

Drawn::Drawn() {
    setFlag(ItemHasNoContents, false);
}

QRectF Drawn::boundingRect() const {
    return artBounds.adjusted(-halo, -halo, halo, halo);
}

void Drawn::redraw(const QRectF& bounds, std::size_t key) {
    if (key && key == artKey && bounds == artBounds)
        return;
    // An outline reaches beyond the drawing by its radius, and its edge pixels by about one pixel more.
    if (const double least = outline().radius + 2; least > halo) {
        prepareGeometryChange();
        halo = least;
    }
    if (bounds != artBounds) {
        prepareGeometryChange();
        artBounds = bounds;
        tellParent();
    }
    artKey = key;
    bakedFor = 0;
    packed = nullptr;
    // Out of sight since its packing began, it has no use for its pixmap as a stand-in: it bakes when it shows.
    if (std::exchange(packing, nullptr))
        baked = {};
    update();
}

bool Drawn::groundCovers(const QTransform& sceneToDevice, const QRect& deviceArea) {
    const Baking& baking = Baking::get();
    const Drawn* ground = baking.groundAlive ? baking.ground : nullptr;
    if (!ground || ground->waiting || ground->baked.pixmap.hasAlphaChannel() || !ground->isVisible() ||
        ground->effectiveOpacity() < 1)
        return false;
    for (const QGraphicsItem* item = ground; item; item = item->parentItem())
        if (item->flags() & ItemClipsChildrenToShape)
            return false;
    const QTransform toDevice = ground->sceneTransform() * sceneToDevice;
    const QTransform linear{toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0};
    if (hashOf(ground->baked.made) != hashOf(linear) ||
        ground->bakedFor != qHashMulti(hashOf(linear), ground->effects().hash()))
        return false;
    const QPoint origin = QPointF{toDevice.dx(), toDevice.dy()}.toPoint();
    return QRect{origin + ground->baked.offset, ground->baked.pixmap.size()}.contains(deviceArea);
}

void Drawn::letGoOfLargePicture() {
    if (costOf(baked.pixmap) < largePicture || packing)
        return;
    if (artKey)
        PixmapCache::get().entries.remove(qHashMulti(bakedFor, artKey));
    // A picture that stands in for one still to be baked is not worth keeping.
    if (waiting || bakedFor == 0) {
        baked = {};
        bakedFor = 0;
        waiting = false;
        return;
    }
    packing = std::make_shared<PackedPicture>();
    packing->offset = baked.offset;
    packing->made = baked.made;
    packing->bakedFor = bakedFor;
    packing->parts.reserve(costOf(baked.pixmap) / PackedPicture::partSize + 1);
    // The worker reads only the pixels, shared with the pixmap, which nothing paints on; the node may be gone by the
    // time it is done.
    QObject* const receiver = &Packing::get().receiver;
    Packing::get().workers.start(
        [image = baked.pixmap.toImage(), picture = packing, node = Weak<Drawn>{this}, receiver]() mutable {
            picture->pack(image);
            image = {};
            QMetaObject::invokeMethod(
                receiver,
                [picture, node] {
                    if (Drawn* drawn = node.get(); drawn && drawn->packing == picture)
                        drawn->packingDone();
                },
                Qt::QueuedConnection);
        });
}

void Drawn::packingDone() {
    const std::shared_ptr<PackedPicture> done = std::exchange(packing, {});
    done->keep();
    baked = {};
    bakedFor = 0;
    waiting = false;
    if (done->bytes.isEmpty())
        return;
    packed = done;
    Packing& packings = Packing::get();
    packings.kept.push_back({this, done});
    // Those packed first go first, the hidden before the covered, each only if its node still holds it. Whether it is
    // hidden is asked now: what was packed under a cover may have been hidden since, as a screen closed beneath a box.
    qsizetype held = packings.prune();
    for (const bool hidden : {true, false})
        for (auto each = packings.kept.begin(); held > packedRoom(screenDensity()) && each != packings.kept.end();) {
            Drawn* const node = each->node.get();
            if (node && node->isVisible() == hidden) {
                ++each;
                continue;
            }
            const std::shared_ptr<const PackedPicture> picture = each->picture.lock();
            if (picture && node && node->packed == picture) {
                held -= picture->bytes.size();
                node->packed = nullptr;
            }
            each = packings.kept.erase(each);
        }
}

bool Drawn::unpack(const std::shared_ptr<const PackedPicture>& kept, std::size_t wanted) {
    if (!kept || kept->bakedFor != wanted)
        return false;
    const auto start = std::chrono::steady_clock::now();
    QImage image = kept->unpacked();
    if (image.isNull())
        return false;
    baked = {QPixmap::fromImage(std::move(image)), kept->offset, kept->made};
    bakedFor = wanted;
    bakedBounds = boundingRect();
    holdBaked();
    Baking::get().spent += millisecondsSince(start);
    return true;
}

void Drawn::beginFrame() {
    Baking::get().spent = 0;
}

void Drawn::bakeWhatWaits() {
    Baking& baking = Baking::get();
    baking.served = false;
    double spent = 0;
    while (!baking.turns.empty()) {
        const Baking::Turn turn = baking.turns.front();
        Drawn* const node = turn.node();
        if (node && node->isVisible() && node->effectiveOpacity() > 0) {
            // The first always fits, so that every turn gets on.
            if (spent > 0 && spent + node->expectedCost(turn.linear) > bakingBetweenFrames)
                return askForFrame(baking.turns);
            const auto start = std::chrono::steady_clock::now();
            // The earlier picture stood in where the node was then, which its new picture may no longer cover; an
            // update of the node itself reaches no further than its bounding rectangle.
            const QRectF standIn = node->mapRectToScene(node->bakedBounds);
            node->catchUp(turn.linear, turn.density, false);
            spent += millisecondsSince(start);
            node->update();
            if (QGraphicsScene* scene = node->scene(); scene && !node->sceneBoundingRect().contains(standIn))
                scene->update(standIn);
        }
        baking.turns.pop_front();
    }
}

Drawn::BakeEverything::BakeEverything() {
    ++Baking::get().everything;
}

Drawn::BakeEverything::~BakeEverything() {
    --Baking::get().everything;
}

void Drawn::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (artBounds.isEmpty())
        return;
    // Shown again before its packing is done, it keeps the pixmap that it has.
    packing = nullptr;
    const double ratio = painter->device()->devicePixelRatio();
    const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    const QTransform linear{toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0};
    const double density = std::max(1.0, painter->device()->height() * ratio / 650);
    // An earlier picture can stand in only if it can be fitted to where the node stands now.
    const bool hasStandIn = !baked.pixmap.isNull() && baked.made.isInvertible();
    const bool current = catchUp(linear, density, hasStandIn);
    if (!current)
        waitForTurn(linear, density);
    waiting = !current;

    const QTransform toScreen = QTransform::fromScale(1 / ratio, 1 / ratio);
    const QPointF origin{toDevice.dx(), toDevice.dy()};
    // A figure that has turned round while it waits shows its earlier picture turned round too.
    // It then no longer is what it was baked for, even if the figure turns back before its turn.
    if (!current && hashOf(baked.made * mirror) == hashOf(linear)) {
        baked = mirrored(baked);
        bakedBounds = {-bakedBounds.right(), bakedBounds.top(), bakedBounds.width(), bakedBounds.height()};
        bakedFor = 0;
    }
    if (current || hashOf(baked.made) == hashOf(linear)) {
        painter->setWorldTransform(toScreen);
        copyToDevice(*painter, origin.toPoint() + baked.offset, baked.pixmap);
        if (!baked.pixmap.hasAlphaChannel() && Baking::get().ground != this) {
            Baking::get().ground = this;
            Baking::get().groundAlive = turnTaker.lifeline();
        }
    } else {
        painter->save();
        painter->setWorldTransform(
            baked.made.inverted() * linear * QTransform::fromTranslate(origin.x(), origin.y()) * toScreen);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(baked.offset, baked.pixmap);
        painter->restore();
    }
}

bool Drawn::catchUp(const QTransform& linear, double density, bool mayWait) {
    const Effects& applied = effects();
    const std::size_t wanted = qHashMulti(hashOf(linear), applied.hash());
    if (wanted == bakedFor)
        return true;
    // Packed for another transform or other effects, or for an earlier drawing, the picture is of no more use.
    const std::shared_ptr<const PackedPicture> kept = std::exchange(packed, nullptr);
    auto& cache = sharedPixmaps(density);
    const auto keyFor = [&](const QTransform& transform) {
        return qHashMulti(qHashMulti(hashOf(transform), applied.hash()), artKey);
    };
    if (const Baked* shared = artKey ? cache.object(keyFor(linear)) : nullptr) {
        baked = *shared;
        bakedFor = wanted;
        bakedBounds = boundingRect();
        holdBaked();
        return true;
    }
    // A figure that turns round shows its picture mirrored: no need to draw it again. No effect leans to one side.
    if (const Baked* other = artKey ? cache.object(keyFor(linear * mirror)) : nullptr) {
        baked = mirrored(*other);
        bakedFor = wanted;
        bakedBounds = boundingRect();
        cache.insert(keyFor(linear), new Baked{baked}, costOf(baked.pixmap));
        holdBaked();
        return true;
    }
    if (unpack(kept, wanted)) {
        if (artKey)
            cache.insert(keyFor(linear), new Baked{baked}, costOf(baked.pixmap));
        return true;
    }
    Baking& baking = Baking::get();
    if (mayWait && baking.everything == 0 && baking.spent + expectedCost(linear) > bakingInAFrame)
        return false;

    const auto start = std::chrono::steady_clock::now();
    baked = bake(linear, applied);
    bakedFor = wanted;
    bakedBounds = boundingRect();
    holdBaked();
    if (artKey)
        cache.insert(keyFor(linear), new Baked{baked}, costOf(baked.pixmap));
    lastCost = millisecondsSince(start);
    baking.add(lastCost, pixelsOf(linear));
    return true;
}

void Drawn::holdBaked() {
    if (baked.pixmap.isNull() || !baked.made.isInvertible())
        return;
    const QRectF held = baked.made.inverted().mapRect(QRectF{QPointF{baked.offset}, QSizeF{baked.pixmap.size()}});
    const double reach = std::max({artBounds.left() - held.left(), artBounds.top() - held.top(),
        held.right() - artBounds.right(), held.bottom() - artBounds.bottom()});
    if (reach <= halo)
        return;
    // Not while it paints. Its whole new rectangle is painted again then, and so is where it drew beyond the old one:
    // it may have moved on by then, and Qt repaints only the old rectangle where it was painted.
    const double wider = std::ceil(reach);
    Clock::get().soon(*this, [this, wider, drawn = mapRectToScene(artBounds + QMarginsF{wider, wider, wider, wider})] {
        if (QGraphicsScene* shown = scene())
            shown->update(drawn);
        if (wider <= halo)
            return;
        prepareGeometryChange();
        halo = wider;
        update();
    });
}

double Drawn::pixelsOf(const QTransform& linear) const {
    const QRectF box = linear.mapRect(artBounds);
    return box.width() * box.height();
}

double Drawn::expectedCost(const QTransform& linear) const {
    return lastCost > 0 ? lastCost : Baking::get().estimate(pixelsOf(linear));
}

void Drawn::waitForTurn(const QTransform& linear, double density) {
    Baking& baking = Baking::get();
    auto& turns = baking.turns;
    const auto mine = std::ranges::find_if(turns, [this](const Baking::Turn& turn) { return turn.node() == this; });
    if (mine == turns.end())
        turns.push_back({this, turnTaker.lifeline(), linear, density});
    else
        *mine = {this, turnTaker.lifeline(), linear, density};
    if (!std::exchange(baking.served, true))
        Clock::get().soon(baking.owner, &Drawn::bakeWhatWaits);
}

Drawn::Baked Drawn::bake(const QTransform& transform, const Effects& applied) const {
    const double scale = std::sqrt(std::abs(transform.determinant()));
    const int margin = static_cast<int>(std::ceil((outline().radius + applied.glow.radius) * scale));
    const QRect box = transform.mapRect(artBounds).intersected(largestPixmap).toAlignedRect() +
                      QMargins{margin, margin, margin, margin};
    if (box.isEmpty())
        return {QPixmap{}, QPoint{}, transform};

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
    // Each frame reads every pixel of it again, the see-through ones too.
    QPoint offset = box.topLeft();
    const QRect seen = seenPart(image);
    if (seen.width() * seen.height() < image.width() * image.height() * 9 / 10) {
        image = image.copy(seen);
        offset += seen.topLeft();
    }
    return {QPixmap::fromImage(withoutAlphaIfGround(std::move(image), transform)), offset, transform};
}

QVariant Drawn::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Screens are never unloaded, so a hidden one must not hold on to its pixels, nor the cache to its large ones: the
    // large ones are packed, and go once that is done.
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        letGoOfLargePicture();
        if (!packing) {
            baked = {};
            bakedFor = 0;
        }
    }
    return Node::itemChange(change, value);
}

} // namespace velbor
