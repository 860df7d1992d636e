#include "stage/node.h"

#include "core/clock.h"
#include "stage/covering.h"
#include "stage/stage.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>

#include <ranges>

namespace velbor {
namespace {

constexpr std::array pointerEvents = {Event::tap, Event::press, Event::release, Event::rollOver, Event::rollOut,
    Event::move, Event::wheel, Event::dragStart, Event::drop};

/// Keeps removed nodes until the running event is over.
struct Graveyard : PerRun<Graveyard>, Owner {
    void bury(Node* node) {
        if (nodes.empty())
            Clock::get().soon(*this, [this] { std::exchange(nodes, {}); });
        nodes.emplace_back(node);
    }

    std::vector<std::unique_ptr<Node>> nodes;
};

/// Whether a change of a node may change what covers what.
bool mayChangeCovering(const Node& node, QGraphicsItem::GraphicsItemChange change, const Covering& covering) {
    switch (change) {
    case QGraphicsItem::ItemVisibleHasChanged:
    case QGraphicsItem::ItemChildAddedChange:
    case QGraphicsItem::ItemChildRemovedChange:
    case QGraphicsItem::ItemParentHasChanged:
    case QGraphicsItem::ItemSceneHasChanged:
        return covering.concerns(node);
    case QGraphicsItem::ItemZValueHasChanged:
        return node.parentNode() && covering.concerns(*node.parentNode());
    default:
        return false;
    }
}

} // namespace

Node::Node() {
    setFlag(ItemHasNoContents);
}

void Node::remove() {
    if (!lifeline())
        return;
    repaintWhereItShows();
    hide();
    // Hiding rolls the pointer out, and a listener for that may have removed it already.
    if (!lifeline())
        return;
    retireTree();
    Node* const parent = parentNode();
    if (scene())
        scene()->removeItem(this);
    else
        setParentItem(nullptr);
    if (parent)
        parent->childrenChanged();
    Graveyard::get().bury(this);
}

void Node::repaintWhereItShows() {
    // Qt repaints where a removed item was painted, but takes one that is fully transparent for one that painted
    // nothing, and drops its pending repaints with it: a fade that ends in removal would leave its last frame on the
    // window, and one that rose in that turn too. Beneath a cover nothing of it shows, and beneath a veil the veil's
    // picture stands for it: those it leaves alone, as Qt does.
    if (!scene() || !isVisible() || isHidden())
        return;
    // Only where it and what it holds were painted: what was never painted left nothing.
    QRectF painted;
    const auto gather = [&painted](const auto& self, const QGraphicsItem& item) -> void {
        // An item of Qt's own, as a text input's editor, paints where it stands.
        const QRectF area =
            item.type() == UserType ? static_cast<const Node&>(item).paintedOnStage() : item.sceneBoundingRect();
        if (!area.isEmpty())
            painted |= area;
        for (const QGraphicsItem* child : item.childItems())
            if (child->isVisible())
                self(self, *child);
    };
    gather(gather, *this);
    // An empty rectangle would repaint the whole window.
    if (!painted.isEmpty())
        scene()->update(painted);
}

void Node::retireTree() {
    retire();
    tweens.reset();
    for (const auto& popUp : ownPopUps)
        if (popUp)
            popUp->remove();
    for (Node* child : childNodes())
        child->retireTree();
}

void Node::removeChildren() {
    for (Node* child : childNodes())
        child->remove();
}

void Node::moveInto(Node& parent) {
    setParentItem(&parent);
    bringToFront();
    tellParent();
}

void Node::liftIntoPopUps(Node& child) {
    // A removed node could not take it down again, so it stays a child and is destroyed with it.
    if (!lifeline())
        return child.retireTree();
    child.moveInto(Stage::get().popUps());
    std::erase_if(ownPopUps, [](const auto& popUp) { return !popUp; });
    ownPopUps.emplace_back(&child);
}

void Node::bringToFront() {
    if (Node* parent = parentNode())
        setZValue(++parent->topOrder);
}

void Node::sendToBack() {
    if (Node* parent = parentNode())
        setZValue(--parent->bottomOrder);
}

std::vector<Node*> Node::childNodes() const {
    std::vector<Node*> nodes;
    for (QGraphicsItem* item : childItems())
        if (item->type() == UserType)
            nodes.push_back(static_cast<Node*>(item));
    return nodes;
}

void Node::setSize(QSizeF size) {
    size = size.expandedTo({0, 0});
    if (size == ownSize)
        return;
    prepareGeometryChange();
    ownSize = size;
    resized();
    tellParent();
}

void Node::tellParent() {
    if (Node* parent = parentNode())
        parent->childrenChanged();
}

QRectF Node::area() const {
    if (!ownSize.isEmpty())
        return {{}, ownSize};
    QRectF covered;
    for (const Node* child : childNodes())
        if (child->isShown())
            covered |= child->areaInParent();
    return covered;
}

void Node::centreOn(QPointF point) {
    setPos(pos() + point - areaInParent().center());
}

void Node::centreOnStage() {
    centreOn(parentItem() ? parentItem()->mapFromScene(Stage::bounds.center()) : Stage::bounds.center());
}

void Node::keepOnStage() {
    const QRectF room = parentItem() ? parentItem()->mapRectFromScene(Stage::bounds) : Stage::bounds;
    const QRectF own = areaInParent();
    moveBy(std::max(room.left() - own.left(), std::min(0.0, room.right() - own.right())),
        std::max(room.top() - own.top(), std::min(0.0, room.bottom() - own.bottom())));
}

void Node::setMirrored(bool mirrored) {
    if (mirrored != isMirrored())
        setStretch(-transform().m11(), transform().m22());
}

void Node::setEffects(const Effects& effects) {
    if (effects == (ownEffects ? *ownEffects : Effects{}))
        return;
    ownEffects = effects == Effects{} ? nullptr : std::make_unique<Effects>(effects);
    if (scene() && isVisible())
        scene()->update();
}

const Effects& Node::effects() const {
    static constexpr Effects none;
    for (const Node* node = this; node; node = node->parentNode())
        if (node->ownEffects)
            return *node->ownEffects;
    return none;
}

void Node::setModal(bool modal) {
    if (modal && !modalVeil) {
        modalVeil = &add<Veil>("veil");
        Covering::get().add(*this);
    } else if (!modal && modalVeil) {
        modalVeil->remove();
        if (Covering* covering = Covering::ifAny())
            covering->changed();
    }
}

Veil* Node::veil() const {
    return static_cast<Veil*>(modalVeil.get());
}

void Node::setCoversStage(bool cover) {
    if (std::exchange(covers, cover) == cover)
        return;
    if (cover)
        Covering::get().add(*this);
    else if (Covering* covering = Covering::ifAny())
        covering->changed();
}

void Node::setOpacity(double opacity) {
    ownOpacity = opacity;
    if (hiddenUnder == Hider::nothing)
        QGraphicsItem::setOpacity(opacity);
    if (Covering* covering = Covering::ifAny(); covering && covers)
        covering->changed();
}

void Node::setHiddenUnder(Hider hider) {
    hiddenUnder = hider;
    QGraphicsItem::setOpacity(hider == Hider::nothing ? ownOpacity : 0);
}

double Node::shownOpacity() const {
    double opacity = 1;
    for (const Node* node = this; node; node = node->parentNode())
        opacity *= node->ownOpacity;
    return opacity;
}

bool Node::isUnderCover() const {
    for (const Node* node = this; node; node = node->parentNode())
        if (node->hiddenUnder == Hider::cover)
            return true;
    return false;
}

bool Node::isHidden() const {
    for (const Node* node = this; node; node = node->parentNode())
        if (node->hiddenUnder != Hider::nothing)
            return true;
    return false;
}

Node* Node::nodeAt(QPointF stagePoint) {
    if (taps == Taps::none || !isVisible())
        return nullptr;
    const QPointF point = mapFromScene(stagePoint);
    if ((flags() & ItemClipsChildrenToShape) && !boundingRect().contains(point))
        return nullptr;
    for (const auto children = childNodes(); Node * child : children | std::views::reverse)
        if (Node* hit = child == modalVeil.get() ? nullptr : child->nodeAt(stagePoint))
            return hit;
    return taps != Taps::childrenOnly && stopsPointerAt(point) ? this : modalVeil.get();
}

bool Node::stopsPointerAt(QPointF point) const {
    return (taps == Taps::solid || hasPointerListener) && area().contains(point);
}

void Node::on(const QString& type, const Owner& owner, Signal<Event>::Listener listener) {
    hasPointerListener |= std::ranges::any_of(pointerEvents, [&](const char* name) { return type == name; });
    eventListeners[type].add(owner, std::move(listener));
}

bool Node::listensFor(const QString& type) const {
    const auto found = eventListeners.find(type);
    return found != eventListeners.end() && found->second.hasListeners();
}

void Node::onTap(Action action) {
    if (action)
        on(Event::tap, [action = std::move(action)](const Event&) { action(); });
}

void Node::onRollOver(Action over, Action out) {
    if (over)
        on(Event::rollOver, [over = std::move(over)](const Event&) { over(); });
    if (out)
        on(Event::rollOut, [out = std::move(out)](const Event&) { out(); });
}

void Node::onLeave(Action action) {
    const auto whileShowing = [this, action](const Event& event) {
        if (isVisible() && (event.type == Event::rollOut || !holds(event.target)))
            action();
    };
    on(Event::rollOut, whileShowing);
    Stage::get().pressed.add(*this, whileShowing);
}

Node* Node::dispatch(Event event) {
    event.target = this;
    // The path is fixed first, since a listener may remove or move any node on it.
    std::vector<Weak<Node>> path{this};
    for (Node* node = parentNode(); node && event.bubbles; node = node->parentNode())
        path.emplace_back(node);
    for (const auto& step : path) {
        Node* const node = step.get();
        if (!node)
            continue;
        if (const auto found = node->eventListeners.find(event.type); found != node->eventListeners.end())
            found->second.dispatch(event);
        if (event.stopped)
            return node;
    }
    return nullptr;
}

void Node::setHovered(bool hovered, QPointF position) {
    if (std::exchange(isHovered, hovered) != hovered)
        dispatch({.type = hovered ? Event::rollOver : Event::rollOut, .position = position});
}

Owner& Node::motion() {
    if (!tweens)
        tweens = std::make_unique<Owner>();
    return *tweens;
}

QVariant Node::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (Covering* covering = Covering::ifAny(); covering && mayChangeCovering(*this, change, *covering))
        covering->changed();
    if (change == ItemVisibleHasChanged) {
        // So that a tip never outlives the thing it explains.
        if (!value.toBool())
            setHovered(false, {});
        tellParent();
    }
    return value;
}

} // namespace velbor
