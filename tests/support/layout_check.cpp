#include "tests/support/layout_check.h"

#include "screens/main/guide/guide_arrow.h"
#include "stage/clip.h"
#include "stage/controls/button.h"
#include "stage/controls/text_input.h"
#include "stage/drawn.h"
#include "stage/label.h"
#include "stage/stage.h"
#include "widgets/buttons.h"
#include "widgets/guide_marks.h"
#include "widgets/window.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>

#include <cmath>
#include <span>

namespace velbor {
namespace {

constexpr double thumb = 44;
/// Rounding at the edges of a picture is no fault.
constexpr double slack = 0.5;
/// Alpha from which a pixel of a later node hides what lies beneath it.
constexpr int opaque = 128;
/// A text counts as overprinted once this many of its pixels are drawn over: an outline or a glow that touches it is
/// none.
constexpr int overprintedPixels = 12;
/// The share of a text that, covered by a screen in front, leaves it out of sight.
constexpr double hiddenShare = 0.95;
/// The share of a control that the guide's arrow may lie over, at the control's edge where it points.
constexpr double arrowShare = 0.15;

QString pathOf(const QGraphicsItem& item) {
    QStringList names;
    for (const QGraphicsItem* at = &item; at; at = at->parentItem()) {
        if (!at->parentItem())
            break;
        const auto* node = dynamic_cast<const Node*>(at);
        names.prepend(node && !node->nodeName().isEmpty() ? node->nodeName() : QStringLiteral("<>"));
    }
    return names.join(u'/');
}

QString describe(const QRectF& box) {
    return QString{"%1x%2 at (%3, %4)"}
        .arg(std::lround(box.width()))
        .arg(std::lround(box.height()))
        .arg(std::lround(box.x()))
        .arg(std::lround(box.y()));
}

/// What is seen of an item: the part of a rectangle that its clipping ancestors leave.
QRectF clipped(const QGraphicsItem& item, QRectF onStage) {
    for (const QGraphicsItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            onStage &= above->mapRectToScene(above->shape().boundingRect());
    return onStage;
}

/// The containers that hold the screens: a node just within one of them is a screen, dialog or overlay of its own.
bool isLayer(const QString& path) {
    static const QStringList layers{"content", "popUps", "overlay", "content/launcher", "content/launcher/application",
        "content/launcher/application/game"};
    return path.isEmpty() || layers.contains(path);
}

/// The screen, dialog or overlay that a node is part of.
const QGraphicsItem* moduleOf(const QGraphicsItem& item) {
    const QGraphicsItem* at = &item;
    while (at->parentItem() && !isLayer(pathOf(*at->parentItem())))
        at = at->parentItem();
    return at;
}

bool isShowing(const QGraphicsItem& item) {
    return item.isVisible() && item.effectiveOpacity() > 0.01;
}

/// One item of the stage in the order in which the view paints it, with what it draws.
struct Painted {
    QGraphicsItem* item = nullptr;
    Node* node = nullptr;
    int order = 0;
    bool paints = false;
    /// On the stage, clipped; what its pixels cover where it has a baked picture, else its bounds.
    QRectF ink{};
    /// The baked picture, where the node has one, and where it lies on the device.
    const QPixmap* baked = nullptr;
    QRect pixelsOnDevice{};

    /// The baked picture's pixels, read when they are first wanted.
    const QImage& pixels() const {
        if (read.isNull() && baked)
            read = baked->toImage().convertToFormat(QImage::Format_ARGB32);
        return read;
    }

    mutable QImage read{};
};

class Walk {
public:
    Walk(Node& root, const QGraphicsView& view)
        : toDevice(
              view.viewportTransform() * QTransform::fromScale(view.devicePixelRatioF(), view.devicePixelRatioF())),
          fromDevice(toDevice.inverted()) {
        std::vector<QGraphicsItem*> items;
        inPaintingOrder(root, items);
        int order = 0;
        for (QGraphicsItem* item : items) {
            Painted& entry =
                painted.emplace_back(Painted{.item = item, .node = dynamic_cast<Node*>(item), .order = order++});
            entry.paints = !(item->flags() & QGraphicsItem::ItemHasNoContents);
            entry.ink = inkOf(entry);
            if (coversStage(entry))
                firstSeen = entry.order + 1;
        }
    }

    std::vector<LayoutFinding> findings() {
        std::vector<LayoutFinding> found;
        for (const Painted& entry : seen())
            if (isText(entry))
                checkText(entry, found);
        for (const Painted& entry : seen())
            if (isControl(entry))
                checkControl(entry, found);
        for (const Painted& entry : seen())
            if (isArrow(entry))
                checkArrow(entry, found);
        return found;
    }

private:
    /// The view paints an item after those children that stack behind it, and before the rest.
    static void inPaintingOrder(QGraphicsItem& item, std::vector<QGraphicsItem*>& into) {
        if (!isShowing(item))
            return;
        const QList<QGraphicsItem*> children = item.childItems();
        for (QGraphicsItem* child : children)
            if (child->flags() & QGraphicsItem::ItemStacksBehindParent)
                inPaintingOrder(*child, into);
        into.push_back(&item);
        for (QGraphicsItem* child : children)
            if (!(child->flags() & QGraphicsItem::ItemStacksBehindParent))
                inPaintingOrder(*child, into);
    }

    std::span<const Painted> seen() const { return std::span{painted}.subspan(firstSeen); }

    QRectF inkOf(Painted& entry) const {
        auto* drawn = dynamic_cast<Drawn*>(entry.node);
        if (drawn && !drawn->bakedPixmap().isNull()) {
            const QPointF origin = (drawn->sceneTransform() * toDevice).map(QPointF{});
            entry.pixelsOnDevice = QRect{origin.toPoint() + drawn->bakedOffset(), drawn->bakedPixmap().size()};
            entry.baked = &drawn->bakedPixmap();
            return clipped(*entry.item, fromDevice.mapRect(QRectF{entry.pixelsOnDevice})) & Stage::bounds;
        }
        // A picture that has not been baked draws nothing.
        if (drawn)
            return {};
        if (entry.node && !entry.paints)
            return clipped(*entry.item, entry.node->areaOnStage());
        return clipped(*entry.item, entry.item->sceneBoundingRect()) & Stage::bounds;
    }

    /// A modal veil, or a picture that hides the whole stage: what was painted before it is out of the player's view.
    bool coversStage(const Painted& entry) const {
        if (!entry.paints || !entry.ink.contains(Stage::bounds.adjusted(slack, slack, -slack, -slack)))
            return false;
        if (entry.node && entry.node->nodeName() == "veil" && !dynamic_cast<Drawn*>(entry.node))
            return true;
        if (!entry.baked)
            return false;
        for (double x = 0.05; x < 1; x += 0.1)
            for (double y = 0.05; y < 1; y += 0.1)
                if (alphaAt(entry, toDevice.map(QPointF{Stage::width * x, Stage::height * y}).toPoint()) < 250)
                    return false;
        return true;
    }

    static int alphaAt(const Painted& entry, QPoint onDevice) {
        const QPoint at = onDevice - entry.pixelsOnDevice.topLeft();
        return entry.pixels().valid(at) ? qAlpha(entry.pixels().pixel(at)) : 0;
    }

    /// How many device pixels of a stage rectangle a painted item hides.
    int pixelsHidden(const Painted& over, const QRectF& box) const {
        const QRect onDevice = toDevice.mapRect(box).toAlignedRect();
        if (!over.baked)
            return onDevice.width() * onDevice.height();
        const QRect both = onDevice & over.pixelsOnDevice;
        int count = 0;
        for (int y = both.top(); y <= both.bottom(); ++y)
            for (int x = both.left(); x <= both.right(); ++x)
                count += alphaAt(over, {x, y}) >= opaque;
        return count;
    }

    double devicePixels(const QRectF& box) const {
        const QRectF onDevice = toDevice.mapRect(box);
        return onDevice.width() * onDevice.height();
    }

    static bool isText(const Painted& entry) {
        if (const auto* label = dynamic_cast<const Label*>(entry.node))
            return !label->text().trimmed().isEmpty() && !entry.ink.isEmpty();
        if (const auto* input = dynamic_cast<const TextInput*>(entry.node))
            return !input->text().trimmed().isEmpty() && !entry.ink.isEmpty();
        return false;
    }

    static bool isControl(const Painted& entry) {
        return entry.node && (entry.node->listensFor(Event::tap) || dynamic_cast<const CloseBtn*>(entry.node));
    }

    static bool isCloseButton(const Node& node) {
        return dynamic_cast<const CloseBtn*>(&node) || node.nodeName().contains("close", Qt::CaseInsensitive);
    }

    /// The guide's own arrow, the prompt clip that a dialog shows for its step of the guide, or a dialog's marks.
    static bool isArrow(const Painted& entry) {
        const Node* node = entry.node;
        const Node* above = node ? node->parentNode() : nullptr;
        return above && entry.paints &&
               ((isGuidePrompt(*above) && node->nodeName().startsWith("jiantou")) ||
                   (dynamic_cast<const GuideMarks*>(above) && node->nodeName() == "arrow"));
    }

    static bool isGuidePrompt(const Node& node) {
        if (dynamic_cast<const GuideArrow*>(&node))
            return true;
        const auto* clip = dynamic_cast<const Clip*>(&node);
        return clip && clip->clipClass().timeline == builtinClip("XinShouPromptMC").timeline;
    }

    /// The frame that the guide draws around a control is meant to lie over what it marks. Its arrow is not.
    static bool isGuideFrame(const Painted& entry) {
        for (const Node* at = entry.node; at && at->parentNode(); at = at->parentNode())
            if ((isGuidePrompt(*at->parentNode()) && at->nodeName() == "kuang") ||
                (dynamic_cast<const GuideMarks*>(at->parentNode()) && at->nodeName() == "frame"))
                return true;
        return false;
    }

    void checkText(const Painted& text, std::vector<LayoutFinding>& found) const {
        std::vector<LayoutFinding> over;
        for (const Painted& later : seen()) {
            if (later.order <= text.order || !later.paints || !later.ink.intersects(text.ink))
                continue;
            // Its own parts, and what it stands within, are its own.
            if (later.item->isAncestorOf(text.item) || text.item->isAncestorOf(later.item) || isGuideFrame(later))
                continue;
            const QRectF both = text.ink & later.ink;
            const int hidden = pixelsHidden(later, both);
            // Wholly hidden behind another screen or window, it is out of sight and can be overprinted by nothing.
            if (isInFront(later, text, both) && hidden >= hiddenShare * devicePixels(text.ink))
                return;
            if (hidden < overprintedPixels || (isInFront(later, text, both) && !isCutShort(text, later)))
                continue;
            // What lies over the part of a text that a screen in front already hides is out of sight with it.
            if (!isInFront(later, text, both) && isOutOfSight(text, both))
                continue;
            over.push_back({LayoutFinding::Rule::overprinted, pathOf(*text.item), pathOf(*later.item),
                "over " + describe(both) + " of the text \"" + textOf(text) + "\""});
        }
        found.insert(found.end(), over.begin(), over.end());
    }

    /// Whether a node belongs to a window, or to a screen that the player has opened, in front of a text. Such a
    /// screen hides the main screen and the map where it covers them: the player's eye is on it. A notice or a
    /// floating figure, which takes no taps, is in front of nothing: it overprints any text.
    static bool isInFront(const Painted& over, const Painted& text, const QRectF& both) {
        for (const Node* at = over.node; at; at = at->parentNode())
            if (dynamic_cast<const Window*>(at) && !at->holds(text.node))
                return true;
        const QGraphicsItem* front = moduleOf(*over.item);
        if (front == moduleOf(*text.item))
            return false;
        auto* screen = dynamic_cast<Node*>(const_cast<QGraphicsItem*>(front));
        return screen && screen->nodeAt(both.center());
    }

    /// A window of one screen whose text another screen covers in part: the two overprint each other. A screen's
    /// own dialog over it is no such fault.
    static bool isCutShort(const Painted& text, const Painted& over) {
        for (const Node* at = text.node; at; at = at->parentNode())
            if (dynamic_cast<const Window*>(at))
                return moduleOf(*text.item) != moduleOf(*over.item);
        return false;
    }

    static QString textOf(const Painted& entry) {
        const auto* label = dynamic_cast<const Label*>(entry.node);
        const QString text = label ? label->text() : static_cast<const TextInput*>(entry.node)->text();
        return text.simplified().left(24);
    }

    void checkControl(const Painted& control, std::vector<LayoutFinding>& found) const {
        const Node& node = *control.node;
        const QRectF onStage = control.ink;
        if (onStage.isEmpty())
            return;
        // One wholly off the stage has been slid out of sight, as a folded panel is.
        if (onStage.intersects(Stage::bounds) &&
            !Stage::bounds.adjusted(-slack, -slack, slack, slack).contains(onStage))
            found.push_back({LayoutFinding::Rule::offStage, pathOf(node), {},
                QString{isCloseButton(node) ? "the close button" : "the control"} + " covers " + describe(onStage) +
                    ", beyond the stage of " + describe(Stage::bounds)});
        const QSizeF reach = reachOf(node);
        if (reach.width() < thumb - slack || reach.height() < thumb - slack)
            found.push_back({LayoutFinding::Rule::smallTarget, pathOf(node), {},
                QString{"it takes taps over %1x%2"}.arg(std::lround(reach.width())).arg(std::lround(reach.height()))});
    }

    /// The size over which a control takes taps. A button is reached from a thumb's breadth around its middle, short of
    /// the buttons beside it.
    static QSizeF reachOf(const Node& node) {
        const QRectF own = node.areaOnStage();
        if (!dynamic_cast<const Button*>(&node) || !node.parentNode())
            return own.size();
        const QSizeF missing = (QSizeF{thumb, thumb} - own.size()).expandedTo({0, 0}) / 2;
        QRectF reach = own.adjusted(-missing.width(), -missing.height(), missing.width(), missing.height());
        for (const Node* other : node.parentNode()->childNodes()) {
            if (other == &node || !dynamic_cast<const Button*>(other) || !other->isVisible())
                continue;
            const QRectF next = other->areaOnStage();
            if (!next.intersects(reach) || next.intersects(own))
                continue;
            if (next.left() >= own.right())
                reach.setRight(std::min(reach.right(), next.left()));
            else if (next.right() <= own.left())
                reach.setLeft(std::max(reach.left(), next.right()));
            else if (next.top() >= own.bottom())
                reach.setBottom(std::min(reach.bottom(), next.top()));
            else if (next.bottom() <= own.top())
                reach.setTop(std::max(reach.top(), next.bottom()));
        }
        return reach.size();
    }

    /// Whether a screen or a window that stands in front of a node hides a part of it, so that nothing drawn later
    /// can cover that part.
    bool isOutOfSight(const Painted& entry, const QRectF& part) const {
        for (const Painted& later : seen()) {
            if (later.order <= entry.order || !later.paints || !later.ink.intersects(part))
                continue;
            const QRectF both = part & later.ink;
            if (isInFront(later, entry, both) && pixelsHidden(later, both) >= hiddenShare * devicePixels(part))
                return true;
        }
        return false;
    }

    void checkArrow(const Painted& arrow, std::vector<LayoutFinding>& found) const {
        for (const Painted& control : seen()) {
            if (control.order >= arrow.order || !isControl(control) || control.ink.isEmpty())
                continue;
            if (control.node->isAncestorOf(arrow.item) || !control.ink.intersects(arrow.ink) ||
                isOutOfSight(control, control.ink & arrow.ink))
                continue;
            const double share = pixelsHidden(arrow, control.ink & arrow.ink) / devicePixels(control.ink);
            if (share > arrowShare)
                found.push_back({LayoutFinding::Rule::arrowCovers, pathOf(*arrow.item), pathOf(*control.item),
                    QString{"it lies over %1% of the control"}.arg(std::lround(share * 100))});
        }
    }

    QTransform toDevice;
    QTransform fromDevice;
    std::vector<Painted> painted;
    std::size_t firstSeen = 0;
};

} // namespace

const char* nameOf(LayoutFinding::Rule rule) {
    switch (rule) {
    case LayoutFinding::Rule::overprinted:
        return "overprinted";
    case LayoutFinding::Rule::offStage:
        return "off the stage";
    case LayoutFinding::Rule::smallTarget:
        return "small tap target";
    case LayoutFinding::Rule::arrowCovers:
        return "arrow over a control";
    }
    return "";
}

QString LayoutFinding::message() const {
    QString text = QString{nameOf(rule)} + ": " + node;
    if (!other.isEmpty())
        text += rule == Rule::overprinted ? " under " + other : " over " + other;
    return text + " (" + detail + ")";
}

std::vector<LayoutFinding> checkLayout(Node& root, const QGraphicsView& view) {
    return Walk{root, view}.findings();
}

} // namespace velbor
