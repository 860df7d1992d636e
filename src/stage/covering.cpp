#include "stage/covering.h"

#include "core/clock.h"
#include "stage/copy_to_device.h"
#include "stage/drawn.h"
#include "stage/event.h"
#include "stage/stage.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>
#include <ranges>

namespace velbor {
namespace {

constexpr std::array pointerEvents = {Event::tap, Event::press, Event::release, Event::rollOver, Event::rollOut,
    Event::move, Event::wheel, Event::dragStart, Event::drop};
const QColor shade{0, 0, 0, 110};

/// Where a node comes in the order of painting: its index among its siblings, and each of its ancestors', from the
/// root down. Of two nodes, the one with the greater place is painted later.
std::vector<qsizetype> placeOf(const Node& node) {
    std::vector<qsizetype> place;
    for (const QGraphicsItem* item = &node; item->parentItem(); item = item->parentItem())
        place.push_back(item->parentItem()->childItems().indexOf(item));
    std::ranges::reverse(place);
    return place;
}

/// What is painted before the node and does not hold it: its earlier siblings, and those of each of its ancestors.
std::vector<Node*> beneath(Node& node) {
    std::vector<Node*> nodes;
    for (Node* step = &node; Node* parent = step->parentNode(); step = parent)
        for (Node* sibling : parent->childNodes()) {
            if (sibling == step)
                break;
            nodes.push_back(sibling);
        }
    return nodes;
}

/// The node and what is painted after it, but for what it holds.
std::vector<Node*> fromOnUp(Node& node) {
    std::vector<Node*> nodes{&node};
    for (Node* step = &node; Node* parent = step->parentNode(); step = parent) {
        const auto siblings = parent->childNodes();
        nodes.insert(nodes.end(), std::ranges::find(siblings, step) + 1, siblings.end());
    }
    return nodes;
}

QGraphicsView* viewOf(const QGraphicsItem& item) {
    const auto views = item.scene() ? item.scene()->views() : QList<QGraphicsView*>{};
    return views.isEmpty() ? nullptr : views.first();
}

/// From the stage to the pixels of the view's device.
QTransform toDevice(const QGraphicsView& view) {
    const double ratio = view.devicePixelRatioF();
    return view.viewportTransform() * QTransform::fromScale(ratio, ratio);
}

/// What lies wholly hidden packs its large pictures and lets them go, down to the last thing that it holds.
void letGoOfLargePictures(QGraphicsItem& item) {
    if (auto* drawn = dynamic_cast<Drawn*>(&item))
        drawn->letGoOfLargePicture();
    for (QGraphicsItem* child : item.childItems())
        letGoOfLargePictures(*child);
}

} // namespace

Covering::Covering() {
    made = this;
}

Covering::~Covering() {
    made = nullptr;
}

void Covering::add(Node& node) {
    if (std::ranges::find(candidates, &node, &Weak<Node>::get) == candidates.end())
        candidates.emplace_back(&node);
    changed();
}

void Covering::changed() {
    if (!std::exchange(due, true))
        Clock::get().soon(*this, [this] {
            if (due)
                apply();
        });
}

bool Covering::concerns(const Node& node) const {
    return std::ranges::any_of(candidates, [&](const Weak<Node>& candidate) { return node.holds(candidate.get()); });
}

void Covering::retake() {
    for (const auto& candidate : candidates)
        if (Veil* veil = candidate ? candidate->veil() : nullptr)
            veil->dropPicture();
    changed();
}

void Covering::apply() {
    due = false;
    const std::vector<Weak<Node>> wereCovered = covered;
    std::erase_if(candidates,
        [](const Weak<Node>& candidate) { return !candidate || (!candidate->coversStage() && !candidate->veil()); });

    // Of the candidates that show and pass, the one painted last, or the last painted before a place.
    const auto topmost = [this](auto passes, const std::vector<qsizetype>* before, std::vector<qsizetype>& place) {
        Node* found = nullptr;
        for (const auto& candidate : candidates) {
            Node& node = *candidate;
            if (!node.scene() || !node.isVisible() || !passes(node))
                continue;
            if (auto at = placeOf(node); (!before || at < *before) && (!found || at > place)) {
                found = &node;
                place = std::move(at);
            }
        }
        return found;
    };
    std::vector<qsizetype> topPlace, coverPlace;
    Node* const top =
        topmost([](const Node& node) { return node.veil() || node.shownOpacity() >= 1; }, nullptr, topPlace);
    Node* const cover = top ? topmost([](const Node& node) { return node.coversStage() && node.shownOpacity() >= 1; },
                                  &topPlace, coverPlace)
                            : nullptr;
    Veil* const veil = top ? top->veil() : nullptr;
    for (const auto& candidate : candidates)
        if (Veil* other = candidate->veil(); other && other != veil)
            other->setShowing(false);

    // What a node that covers the stage hides is not seen through a veil above it either.
    const std::vector<Node*> outOfSight = cover ? beneath(*cover) : std::vector<Node*>{};
    const bool tookPicture = veil && !veil->hasPicture() && viewOf(*veil);
    if (tookPicture) {
        // The picture shows the stage beneath as it is, without what stands on it and above it. What the cover hides
        // stays out of it, unpainted: it has let its large pictures go.
        for (const auto& node : std::exchange(covered, {}))
            if (node)
                node->setHiddenUnder(Node::Hider::nothing);
        const auto above = fromOnUp(*top);
        for (Node* node : outOfSight)
            node->setHiddenUnder(Node::Hider::cover);
        for (Node* node : above)
            node->setHiddenUnder(Node::Hider::veil);
        veil->takePicture();
        for (Node* node : above)
            node->setHiddenUnder(Node::Hider::nothing);
        for (Node* node : outOfSight)
            node->setHiddenUnder(Node::Hider::nothing);
    }
    if (veil)
        veil->setShowing(true);

    // A plain shade, for want of a view to take a picture from, lets the stage beneath be seen.
    const bool hides = top && (!veil || veil->hasPicture());
    const std::vector<Node*> nowCovered = hides ? beneath(*top) : std::vector<Node*>{};
    for (const auto& node : covered)
        if (node && std::ranges::count(nowCovered, node.get()) == 0)
            node->setHiddenUnder(Node::Hider::nothing);
    covered.assign(nowCovered.begin(), nowCovered.end());
    for (Node* node : nowCovered) {
        node->setHiddenUnder(veil ? Node::Hider::veil : Node::Hider::cover);
        // Beneath a box too: the stage comes back as the box closes, and often soon, but a large picture is kept
        // packed, and unpacked in a few milliseconds then, or for the picture of a box stacked on it.
        letGoOfLargePictures(*node);
    }
    if (std::ranges::any_of(wereCovered,
            [&](const Weak<Node>& node) { return node && std::ranges::count(nowCovered, node.get()) == 0; }))
        revealed.dispatch();
    // The picture baked everything beneath at once, and what was covered let its large pictures go: the blocks freed
    // lie between those kept, where the allocator would hold their pages for as long as the box stands.
    if (tookPicture)
        Drawn::handBackOncePacked();
}

Veil::Veil() {
    setFlag(ItemHasNoContents, false);
    setFlag(ItemStacksBehindParent);
    // A box that fades in shows the stage beneath it all the while.
    setFlag(ItemIgnoresParentOpacity);
    for (const char* type : pointerEvents)
        on(type, [](const Event& event) { event.stop(); });
}

bool Veil::hasPicture() const {
    const QGraphicsView* const view = viewOf(*this);
    return !picture.isNull() && view && toDevice(*view) == pictureFor;
}

void Veil::setShowing(bool show) {
    if (std::exchange(showing, show) == show)
        return;
    if (!show)
        dropPicture();
    update();
}

void Veil::dropPicture() {
    picture = {};
    pictureFor = {};
}

void Veil::takePicture() {
    QGraphicsView* const view = viewOf(*this);
    if (!view)
        return dropPicture();
    const QTransform device = toDevice(*view);
    const QRect box = device.mapRect(Stage::bounds).toAlignedRect();
    QPixmap image{box.size()};
    image.fill(Qt::black);
    {
        // Only a veil that shows paints, and this one must not paint itself into its picture.
        const bool wasShowing = std::exchange(showing, false);
        const Drawn::BakeEverything current;
        QPainter painter{&image};
        painter.save();
        painter.setTransform(device * QTransform::fromTranslate(-box.x(), -box.y()));
        scene()->render(&painter, Stage::bounds, Stage::bounds);
        // Painting the nodes leaves the painter as the last of them wanted it.
        painter.restore();
        painter.fillRect(image.rect(), shade);
        showing = wasShowing;
    }
    picture = std::move(image);
    pictureFor = device;
    pictureAt = box.topLeft();
}

void Veil::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!showing)
        return;
    if (picture.isNull())
        return painter->fillRect(mapRectFromScene(Stage::bounds), shade);
    const double ratio = painter->device()->devicePixelRatio();
    const QTransform device =
        sceneTransform().inverted() * painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    const QRectF box = device.mapRect(Stage::bounds);
    painter->save();
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QRectF taken = pictureFor.mapRect(Stage::bounds);
    const auto near = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()) < 0.01; };
    if (near(box.topLeft(), taken.topLeft()) && near(box.bottomRight(), taken.bottomRight())) {
        copyToDevice(*painter, pictureAt, picture);
    } else {
        // The window changed its size: an old picture fitted does until a new one is taken.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(box, picture, picture.rect());
        if (Covering* covering = Covering::ifAny())
            covering->retake();
    }
    painter->restore();
}

QVariant Veil::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemVisibleHasChanged || change == ItemSceneHasChanged)
        Clock::get().soon(*this, [this] { takeKeyboardFromBeneath(); });
    if (change == ItemVisibleHasChanged && !value.toBool())
        giveKeyboardBack();
    return Node::itemChange(change, value);
}

void Veil::takeKeyboardFromBeneath() {
    QGraphicsItem* const typing = scene() && isVisible() ? scene()->focusItem() : nullptr;
    if (!typing || parentItem()->isAncestorOf(typing))
        return;
    interrupted = typing->toGraphicsObject();
    typing->clearFocus();
}

void Veil::giveKeyboardBack() {
    if (const auto field = std::exchange(interrupted, {}); field && field->isVisible())
        field->setFocus();
}

} // namespace velbor
