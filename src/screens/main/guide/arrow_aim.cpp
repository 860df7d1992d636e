#include "screens/main/guide/arrow_aim.h"

#include "core/clock.h"
#include "screens/main/guide/guide_arrow.h"
#include "shell/module.h"
#include "stage/drawn.h"
#include "stage/label.h"
#include "stage/stage.h"

#include <ranges>

namespace velbor {
namespace {

using Side = GuideArrow::Side;

/// How far ahead of its tip an arrow may have been put from what it means.
constexpr double reachAhead = 90;
constexpr double reachAside = 14;
/// Between the tip and its target.
constexpr double gap = 3;

/// A window's backdrop takes taps too, but is no control.
bool isControl(const Node& node) {
    const QRectF area = node.areaOnStage();
    return node.isVisible() && node.listensFor(Event::tap) && !area.isEmpty() && area.height() <= Stage::height / 2.0;
}

/// What the arrow should leave in sight, and how much it matters: the other controls and words most, pictures the
/// size of an item or smaller less; 0 for what may lie under it.
double weightInTheWay(const Node& node) {
    constexpr double word = 10;
    constexpr double picture = 1;
    constexpr QSizeF largestItem{200, 140};
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().isEmpty())
        return label->isVisible() ? word : 0;
    if (const auto* drawn = dynamic_cast<const Drawn*>(&node)) {
        const QSizeF size = drawn->areaOnStage().size();
        return drawn->isVisible() && !size.isEmpty() && size.width() <= largestItem.width() &&
                       size.height() <= largestItem.height()
                   ? picture
                   : 0;
    }
    // A slot that tells about its item when the pointer rests on it is a control too.
    return isControl(node) || (node.listensFor(Event::rollOver) && node.areaOnStage().height() <= Stage::height / 2.0)
               ? word
               : 0;
}

/// The window that holds a node: a pop-up, or a screen among the modules.
const Node& windowOf(const Node& node) {
    const Node* parent = node.parentNode();
    if (!parent || parent == &Stage::get().popUps() || dynamic_cast<const Module*>(&node))
        return node;
    return windowOf(*parent);
}

const Node* controlAt(QPointF point) {
    for (const Node* node = Stage::get().root().nodeAt(point); node; node = node->parentNode())
        if (isControl(*node))
            return node;
    return nullptr;
}

/// How far the near edge of a control lies ahead of the tip.
double nearEdgeAhead(const Node& control, QPointF tip, QPointF ahead) {
    const QRectF area = control.areaOnStage();
    const QPointF nearCorner{ahead.x() < 0 ? area.right() : area.left(), ahead.y() < 0 ? area.bottom() : area.top()};
    const QPointF way = nearCorner - tip;
    return way.x() * ahead.x() + way.y() * ahead.y();
}

/// The control that the arrow was meant for: the first that begins just ahead of its tip, or else the one at the tip.
const Node* controlAhead(const GuideArrow& arrow) {
    constexpr double slack = 4;
    constexpr double beginsWithin = 40;
    const QPointF tip = arrow.tipOnStage();
    const QPointF ahead = arrow.direction();
    const QPointF aside{-ahead.y(), ahead.x()};
    constexpr double step = 4;
    const auto scan = [&](auto isMeant) -> const Node* {
        for (double along = step / 2; along <= reachAhead; along += step)
            for (const double across : {0.0, reachAside / 2, -reachAside / 2, reachAside, -reachAside})
                if (const Node* control = controlAt(tip + ahead * along + aside * across); control && isMeant(*control))
                    return control;
        return nullptr;
    };
    if (const Node* begun = scan([&](const Node& control) {
            const double edge = nearEdgeAhead(control, tip, ahead);
            return edge >= -slack && edge <= beginsWithin;
        }))
        return begun;
    return scan([](const Node&) { return true; });
}

/// What shows of a node that lies in another window than the target: the part that no window over its own hides.
QRectF partInSight(const Node& node) {
    const QRectF area = node.areaOnStage();
    const Node& own = windowOf(node);
    constexpr int cells = 6;
    const QSizeF cell = area.size() / cells;
    QRectF shown;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const QRectF box{area.topLeft() + QPointF{column * cell.width(), row * cell.height()}, cell};
            const Node* over = Stage::get().root().nodeAt(box.center());
            if (!over || &windowOf(*over) == &own)
                shown |= box;
        }
    return shown;
}

/// All that is in the way near the target but the target, what it holds and what holds it: within the target's
/// window, and in the other windows where it shows.
struct Obstacle {
    QRectF area;
    double weight;
};

void collectObstacles(
    const Node& node, const Node& target, const Node& window, const QRectF& near, std::vector<Obstacle>& found) {
    if (!node.isVisible() || target.holds(&node) || dynamic_cast<const GuideArrow*>(&node))
        return;
    if (const double weight = node.holds(&target) ? 0 : weightInTheWay(node); weight > 0) {
        if (const QRectF area = node.areaOnStage(); area.intersects(near))
            if (const QRectF shown = window.holds(&node) ? area : partInSight(node); !shown.isEmpty())
                found.push_back({shown, weight});
        return;
    }
    for (const Node* child : node.childNodes())
        collectObstacles(*child, target, window, near, found);
}

double overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a & b;
    return both.isEmpty() ? 0 : both.width() * both.height();
}

/// As far as the whole arrow reaches from its target, whichever side it takes.
constexpr double reachAround = 120;

std::vector<Obstacle> obstaclesAround(const Node& root, const Node& target, const Node& window) {
    const QRectF near = target.areaOnStage().adjusted(-reachAround, -reachAround, reachAround, reachAround);
    std::vector<Obstacle> found;
    collectObstacles(root, target, window, near, found);
    return found;
}

double covered(const QRectF& body, const std::vector<Obstacle>& obstacles) {
    double total = 0;
    for (const Obstacle& other : obstacles)
        total += other.weight * overlap(body, other.area);
    return total;
}

} // namespace

void ArrowAim::placeAt(QPointF place) {
    placed = place;
    aimedAt = {};
    fruitlessLooks = 0;
    rest();
}

void ArrowAim::rest() {
    moving.dropCallbacks();
    arrow.setLength(1);
    arrow.pointFrom(Side::left);
    arrow.setPos(placed);
}

void ArrowAim::aim() {
    rest();
    const Node* target = controlAhead(arrow);
    aimedAt = target;
    if (target)
        pointAt(*target);
}

const Node* ArrowAim::controlAtTip() const {
    return controlAhead(arrow);
}

void ArrowAim::follow() {
    const Node* target = aimedAt.get();
    if (!target || !target->isVisible()) {
        // A look around costs milliseconds: it looks at every turn while a screen fills, and then now and then.
        constexpr int eagerLooks = 10;
        constexpr int lookEvery = 20;
        if (fruitlessLooks < eagerLooks || fruitlessLooks % lookEvery == 0)
            aim();
        const Node* found = aimedAt.get();
        fruitlessLooks = found && found->isVisible() ? 0 : fruitlessLooks + 1;
        return;
    }
    if (target->areaOnStage() != aimedArea) {
        moving.dropCallbacks();
        keepUpWith(*target);
        // It glides or slides: the arrow goes along frame by frame until it rests.
        Clock::get().eachFrame(moving, [this] {
            const Node* still = aimedAt.get();
            if (!still || !still->isVisible() || still->areaOnStage() == aimedArea)
                return moving.dropCallbacks();
            keepUpWith(*still);
        });
        return;
    }
    // Rounding is nothing new.
    constexpr double slack = 1;
    if (coveredInWindow(*target) > aimedCover + slack)
        pointAt(*target);
}

void ArrowAim::keepUpWith(const Node& target) {
    // Where it was put moves along, so that it is the same control that lies there.
    const QRectF area = target.areaOnStage();
    const auto inParent = [this](QPointF point) {
        return arrow.parentItem() ? arrow.parentItem()->mapFromScene(point) : point;
    };
    placed += inParent(area.topLeft()) - inParent(aimedArea.topLeft());
    pointAt(target);
}

double ArrowAim::coveredInWindow(const Node& target) const {
    const Node& window = windowOf(target);
    return covered(
        arrow.reachOnStage(arrow.side(), arrow.tipOnStage(), arrow.length()), obstaclesAround(window, target, window));
}

void ArrowAim::pointAt(const Node& target) {
    const QRectF goal = target.areaOnStage();
    const Node& window = windowOf(target);
    const QRectF room = window.areaOnStage() & Stage::bounds;
    const std::vector<Obstacle> others = obstaclesAround(Stage::get().root(), target, window);

    struct Pose {
        Side side;
        QPointF tip;
        double length = 1;
    };
    const auto cost = [&](const Pose& pose) {
        const QRectF body = arrow.reachOnStage(pose.side, pose.tip, pose.length);
        // Out of its window it is worse than over a control.
        constexpr double outsideWeight = 20;
        return outsideWeight * (body.width() * body.height() - overlap(body, room)) + covered(body, others);
    };
    // The whole arrow first, then one drawn shorter; at each length the middle of an edge first, then towards its
    // ends; and the way that the screens have always pointed first among the sides.
    constexpr std::array lengths{1.0, 0.8, 0.65};
    constexpr std::array shifts{0.0, -0.3, 0.3};
    std::vector<Pose> poses;
    for (const double length : lengths)
        for (const double shift : shifts) {
            const double acrossY = goal.center().y() + shift * goal.height();
            const double acrossX = goal.center().x() + shift * goal.width();
            poses.push_back({Side::left, {goal.left() - gap, acrossY}, length});
            poses.push_back({Side::above, {acrossX, goal.top() - gap}, length});
            poses.push_back({Side::right, {goal.right() + gap, acrossY}, length});
            poses.push_back({Side::below, {acrossX, goal.bottom() + gap}, length});
        }
    // Whatever a pose covers of another control, of a text or of the stage's edge counts, down to a pixel.
    constexpr double clear = 1;
    const auto fitting = std::ranges::find_if(poses, [&](const Pose& pose) { return cost(pose) < clear; });
    const Pose& best = fitting != poses.end() ? *fitting : *std::ranges::min_element(poses, {}, cost);
    arrow.setLength(best.length);
    arrow.pointFrom(best.side);
    arrow.moveTipTo(best.tip);
    aimedArea = goal;
    aimedCover = coveredInWindow(target);
}

} // namespace velbor
