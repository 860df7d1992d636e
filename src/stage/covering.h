#pragma once

#include "core/lifetime.h"
#include "core/owner.h"
#include "core/signal.h"
#include "stage/node.h"

#include <QPixmap>
#include <QPointer>

#include <vector>

namespace velbor {

/// Keeps what lies wholly hidden from painting, or asking for a paint.
///
/// A node that covers the stage (`Node::setCoversStage`) hides everything painted beneath it. So does the topmost
/// modal node that shows: its veil shows a dimmed picture of the stage beneath, taken as it comes, and what lies
/// beneath stands still on the screen until it goes, though its timers run on and its clips and tweens keep their
/// time while they sleep (`Nap`, `animate`). Modal nodes under it show no veil of their own, so stacked boxes dim the
/// stage once.
///
/// What is hidden is made transparent rather than invisible, so that it still counts as showing and keeps its own
/// opacity (`Node::opacity`) for when it comes out again.
class Covering : public PerRun<Covering>, public Owner {
public:
    Covering();
    ~Covering();
    Covering(const Covering&) = delete;
    Covering& operator=(const Covering&) = delete;

    /// Null until a node covers the stage or is modal, so that nothing else pays for it.
    static Covering* ifAny() { return made; }

    /// A node that covers the stage, or a modal one.
    void add(Node& node);
    /// Works it out now if something changed, as a frame begins.
    void applyIfDue() {
        if (due)
            apply();
    }
    /// Something that may change what covers what: works it out again in a later turn.
    void changed();
    /// Whether a node holds a node that covers the stage, or a modal one: what happens to it, or to the order of its
    /// children, may change what covers what.
    bool concerns(const Node& node) const;
    /// The view's size changed: the veil's picture is taken again.
    void retake();
    /// Works it out now.
    void apply();

    bool isEmpty() const { return candidates.empty(); }
    /// The nodes kept from painting, from the bottom up.
    const std::vector<Weak<Node>>& hidden() const { return covered; }

    /// Nodes that were kept from painting show again. What sleeps while hidden (`Node::isHidden`) wakes to it.
    Signal<> revealed;

private:
    static inline Covering* made = nullptr;

    std::vector<Weak<Node>> candidates;
    std::vector<Weak<Node>> covered;
    Weak<Node> lastTop;
    bool due = false;
};

/// The shade behind a modal node, which reaches past every edge of the stage and stops the pointer there. Only the
/// topmost one shows: with a picture of the stage beneath, or without a view to take one from, as a plain shade.
class Veil final : public Node {
public:
    Veil();

    QRectF area() const override { return {}; }
    QRectF boundingRect() const override { return {-4000, -4000, 8000, 8000}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    bool isShowing() const { return showing; }
    /// Whether it shows a picture for the view as it is now.
    bool hasPicture() const;

private:
    friend class Covering;

    void setShowing(bool show);
    /// Draws the stage as it is now into its picture; what lies above it must not paint meanwhile.
    void takePicture();
    void dropPicture();
    bool stopsPointerAt(QPointF) const override { return true; }
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void takeKeyboardFromBeneath();
    void giveKeyboardBack();

    bool showing = false;
    QPixmap picture;
    /// The view's transform to device pixels that the picture was taken for.
    QTransform pictureFor;
    /// Where its top left corner lies, in device pixels.
    QPoint pictureAt;
    QPointer<QGraphicsObject> interrupted;
};

} // namespace velbor
