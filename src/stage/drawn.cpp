#include "stage/drawn.h"

#include "core/clock.h"
#include "core/lifetime.h"
#include "core/owner.h"
#include "platform/device.h"
#include "stage/baking_turns.h"
#include "stage/copy_to_device.h"
#include "stage/drawn_together.h"
#include "stage/packed_pictures.h"
#include "stage/shared_pixmaps.h"
#include "stage/stage.h"

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace velbor {
namespace {

/// No pixmap reaches further from its node's origin, however long a text it is given.
constexpr QRect largestPixmap{-3000, -2000, 9000, 6000};

/// The pixmaps that nodes share, and what they may hold that no node holds.
struct PixmapCache : PerRun<PixmapCache> {
    SharedPixmaps entries;
    /// That of the screen last painted on.
    double density = 1;
    /// Since the room was last tidied as a frame began, and whether what hid since may not fit in it.
    int framesUntidied = 0;
    bool tidyDue = false;
    /// The clock's frame at that tidying, and whether a tidying waits for a screen that may stand still.
    std::int64_t tidiedAt = 0;
    bool stillTidyWaits = false;
    /// Since what was let go was last handed back.
    qsizetype bakedSince = 0;
    bool handBackDue = false;
    int handBacks = 0;
    Owner owner;
};

/// The last picture painted that nothing shows through, such as a map's ground.
struct Ground : PerRun<Ground> {
    Drawn* node = nullptr;
    Lifeline alive;
};

std::size_t hashOf(const QTransform& transform) {
    const auto rounded = [](double factor) { return qRound(factor * 1024); };
    return qHashMulti(
        1, rounded(transform.m11()), rounded(transform.m12()), rounded(transform.m21()), rounded(transform.m22()));
}

/// Turns a picture about the node's vertical axis on the device.
const QTransform mirror = QTransform::fromScale(-1, 1);

Drawn::Baked mirrored(const Drawn::Baked& baked) {
    // Mirrored as it is copied: the picture that the pixmap shares is not copied first to be turned in place.
    const QImage image = baked.pixmap.toImage();
    return {QPixmap::fromImage(image.mirrored(true, false)),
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

/// The device's screen decides how much the cache may hold.
SharedPixmaps& sharedPixmaps(double density) {
    PixmapCache::get().density = density;
    return PixmapCache::get().entries;
}

/// Should no frame follow what was let go, as on a screen that then stands still, the clock tidies the room once as
/// many frames have passed as frames tidy it in.
void keepSharedWithinRoomThoughStill() {
    PixmapCache& cache = PixmapCache::get();
    if (std::exchange(cache.stillTidyWaits, true))
        return;
    Clock& clock = Clock::get();
    const Millis due = Clock::timeOfFrame(cache.tidiedAt + Drawn::framesBetweenTidyings + 1);
    clock.after(cache.owner, std::max(0ms, due - clock.now()), [&cache] {
        cache.stillTidyWaits = false;
        // Tidied since, and nothing painted or hid after.
        if (cache.framesUntidied == 0 && !cache.tidyDue)
            return;
        if (Clock::get().frameCount() - cache.tidiedAt > Drawn::framesBetweenTidyings)
            Drawn::keepSharedWithinRoom();
        else
            keepSharedWithinRoomThoughStill();
    });
}

} // namespace

void Drawn::countMade(qsizetype bytes) {
    PixmapCache& room = PixmapCache::get();
    room.bakedSince += bytes;
    if (room.bakedSince >= Stage::width * Stage::height * room.density * room.density * 4)
        handBackOncePacked();
}

void Drawn::handBackOncePacked() {
    PixmapCache& room = PixmapCache::get();
    // The last packing to come back asks again: what it let go is freed only then, so one hand-back serves the burst.
    if (room.handBackDue || PackedPictures::get().underWay > 0)
        return;
    room.handBackDue = true;
    Clock::get().soon(room.owner, [&room] {
        room.handBackDue = false;
        room.bakedSince = 0;
        ++room.handBacks;
        returnFreedMemory();
    });
}

int Drawn::handBacks() {
    return PixmapCache::get().handBacks;
}

qsizetype Drawn::sharedRoom(double density) {
    return qRound(sharedScreens * Stage::width * Stage::height * density * density * 4);
}

double Drawn::screenDensity() {
    return PixmapCache::get().density;
}

qsizetype Drawn::sharedHeld() {
    return PixmapCache::get().entries.held();
}

qsizetype Drawn::sharedHeldAlone() {
    return PixmapCache::get().entries.heldAlone();
}

void Drawn::keepSharedWithinRoom() {
    PixmapCache& cache = PixmapCache::get();
    cache.framesUntidied = 0;
    cache.tidyDue = false;
    cache.tidiedAt = Clock::get().frameCount();
    cache.entries.keepWithin(sharedRoom(cache.density));
}

void Drawn::keepSharedWithinRoomNowAndThen() {
    PixmapCache& cache = PixmapCache::get();
    if (cache.tidyDue || ++cache.framesUntidied >= framesBetweenTidyings)
        keepSharedWithinRoom();
    else
        keepSharedWithinRoomThoughStill();
}

void Drawn::forgetShared(std::size_t key) {
    PixmapCache::get().entries.forget(key);
}

Drawn::Drawn() {
    setFlag(ItemHasNoContents, false);
}

Drawn::~Drawn() {
    if (paintedBy)
        paintedBy->leave(*this);
    // What outlives it paints itself again.
    if (beneath)
        paintsItselfAgain(*beneath);
}

void Drawn::takeToPaint(Drawn& part) {
    if (part.paintedBy)
        part.paintedBy->leave(part);
    part.paintedBy = this;
    // Qt passes over a node without contents or children at once: it neither places nor paints it. It tells a node
    // that it moved or turned only when asked to.
    part.setFlag(ItemHasNoContents);
    part.setFlag(ItemSendsGeometryChanges);
    part.baked = {};
    part.bakedFor = 0;
    part.update();
}

void Drawn::paintsItselfAgain(Drawn& part) {
    part.paintedBy = nullptr;
    part.setFlag(ItemHasNoContents, false);
    part.setFlag(ItemSendsGeometryChanges, false);
    part.update();
}

void Drawn::paintBeneath(Drawn& part) {
    if (beneath == &part)
        return;
    if (Drawn* before = std::exchange(beneath, nullptr))
        paintsItselfAgain(*before);
    takeToPaint(part);
    beneath = &part;
    setFlag(ItemSendsGeometryChanges);
    partChanged();
}

void Drawn::partChanged() {
    redraw(ownBounds, ownKey);
}

void Drawn::leave(Drawn& part) {
    if (beneath != &part)
        return;
    // The part is going, as the lowest child of a parent that goes: this node may go next, and its parent is no longer
    // what it was, so it is drawn anew in a later turn. Until then what it bakes is a picture of its own.
    beneath = nullptr;
    part.paintedBy = nullptr;
    artKey = 0;
    Clock::get().soon(*this, [this] { partChanged(); });
}

QTransform Drawn::placeBeneath() const {
    const QTransform place = beneath->itemTransform(this);
    // Turned round the upright through this node's origin, the part looks the same: it is drawn as it stands unturned,
    // so that the two turned round are the same picture mirrored.
    const bool turned = place.m11() < 0 && qFuzzyIsNull(place.m12()) && qFuzzyIsNull(place.m21());
    if (turned && std::abs(place.mapRect(beneath->artBounds).center().x()) < 0.01)
        return place * QTransform::fromScale(-1, 1);
    return place;
}

const Drawn* Drawn::shownBeneath() const {
    return beneath && beneath->isVisibleTo(parentItem()) && !beneath->artBounds.isEmpty() ? beneath : nullptr;
}

QRectF Drawn::boundingRect() const {
    return artBounds.adjusted(-halo, -halo, halo, halo);
}

void Drawn::redraw(const QRectF& ownArt, std::size_t ownArtKey) {
    ownBounds = ownArt;
    ownKey = ownArtKey;
    QRectF bounds = ownArt;
    std::size_t key = ownArtKey;
    if (const Drawn* part = shownBeneath()) {
        const QTransform place = placeBeneath();
        bounds = ownArt.isEmpty() ? place.mapRect(part->artBounds) : ownArt | place.mapRect(part->artBounds);
        key = key && part->artKey ? qHashMulti(key, part->artKey, place.m11(), place.m12(), place.m21(), place.m22(),
                                        place.dx(), place.dy())
                                  : 0;
    }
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
    if (paintedBy)
        return paintedBy->partChanged();
    update();
}

bool Drawn::groundCovers(const QTransform& sceneToDevice, const QRect& deviceArea) {
    const Ground& last = Ground::get();
    const Drawn* ground = last.alive ? last.node : nullptr;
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

void Drawn::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (artBounds.isEmpty())
        return;
    // Shown again before its packing is done, it keeps the pixmap that it has.
    packing = nullptr;
    const double ratio = devicePixelRatioOf(*painter->device());
    const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    const QTransform linear{toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0};
    const double density = std::max(1.0, deviceHeightOf(*painter->device()) * ratio / 650);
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
        bakedFor = 0;
    }
    if (current || hashOf(baked.made) == hashOf(linear)) {
        // The view saves no painter state around a node, and cuts a node's children off by the transform that the
        // node's paint leaves: that is put back, as the stand-in's whole state is below.
        const QTransform placed = painter->worldTransform();
        painter->setWorldTransform(toScreen);
        copyToDevice(*painter, origin.toPoint() + baked.offset, baked.pixmap);
        painter->setWorldTransform(placed);
        if (Ground& last = Ground::get(); !baked.pixmap.hasAlphaChannel() && last.node != this) {
            last.node = this;
            last.alive = turnTaker.lifeline();
        }
    } else {
        painter->save();
        painter->setWorldTransform(
            baked.made.inverted() * linear * QTransform::fromTranslate(origin.x(), origin.y()) * toScreen);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(baked.offset, baked.pixmap);
        painter->restore();
    }
    if (!current)
        repaintWhereStandInStrayed();
    const QRectF painted = baked.made.isInvertible() ? bakedArea() | boundingRect() : boundingRect();
    const std::optional<QTransform> toStage = stageTransformOf(*painter);
    lastPainted = (toStage ? *toStage : sceneTransform()).mapRect(painted);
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
    if (const Baked* shared = artKey ? cache.find(keyFor(linear)) : nullptr) {
        baked = *shared;
        bakedFor = wanted;
        holdBaked();
        return true;
    }
    // A figure that turns round shows its picture mirrored: no need to draw it again. No effect leans to one side.
    if (const Baked* other = artKey ? cache.find(keyFor(linear * mirror)) : nullptr) {
        baked = mirrored(*other);
        countMade(baked.bytes());
        bakedFor = wanted;
        cache.insert(keyFor(linear), baked, keyFor(linear * mirror));
        holdBaked();
        return true;
    }
    if (unpack(kept, wanted)) {
        if (artKey)
            cache.insert(keyFor(linear), baked, keyFor(linear * mirror));
        return true;
    }
    BakingTurns& baking = BakingTurns::get();
    if (mayWait && baking.everything == 0 && baking.spent + expectedCost(linear) > BakingTurns::inAFrame)
        return false;

    const auto start = std::chrono::steady_clock::now();
    baked = bake(linear, applied);
    countMade(baked.bytes());
    bakedFor = wanted;
    holdBaked();
    if (artKey)
        cache.insert(keyFor(linear), baked, keyFor(linear * mirror));
    lastCost = millisecondsSince(start);
    baking.add(lastCost, pixelsOf(linear));
    return true;
}

void Drawn::holdBaked() {
    if (baked.pixmap.isNull() || !baked.made.isInvertible())
        return;
    const QRectF held = bakedArea();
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

QRectF Drawn::bakedArea() const {
    return baked.made.inverted().mapRect(QRectF{QPointF{baked.offset}, QSizeF{baked.pixmap.size()}});
}

double Drawn::pixelsOf(const QTransform& linear) const {
    const QRectF box = linear.mapRect(artBounds);
    return box.width() * box.height();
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
        const QTransform own = transform * QTransform::fromTranslate(-box.x(), -box.y());
        if (const Drawn* part = shownBeneath()) {
            painter.setTransform(placeBeneath() * own);
            part->draw(painter);
        }
        painter.setTransform(own);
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
    // A part that shows, hides, moves or turns changes the picture that it is painted in.
    // So does the node that paints a part beneath itself, as it moves or turns beside the part.
    const bool placed = change == ItemPositionHasChanged || change == ItemTransformHasChanged ||
                        change == ItemScaleHasChanged || change == ItemRotationHasChanged;
    if (paintedBy && (placed || change == ItemVisibleHasChanged))
        paintedBy->partChanged();
    if (beneath && placed)
        partChanged();
    // Screens are never unloaded, so a hidden one must not hold on to its pixels, nor the cache to its large ones: the
    // large ones are packed, and go once that is done.
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        // What a screen that closes lets go of is let go of from the room as the next frame begins.
        PixmapCache& cache = PixmapCache::get();
        cache.entries.hid(baked.bytes());
        cache.tidyDue |= cache.entries.mayExceed(sharedRoom(cache.density));
        if (cache.tidyDue)
            keepSharedWithinRoomThoughStill();
        letGoOfLargePicture();
        if (!packing) {
            baked = {};
            bakedFor = 0;
        }
    }
    return Node::itemChange(change, value);
}

} // namespace velbor
