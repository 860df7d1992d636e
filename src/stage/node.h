#pragma once

#include "core/signal.h"
#include "stage/effects.h"
#include "stage/event.h"

#include <QGraphicsItem>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velbor {

class Veil;
using Action = std::function<void()>;

/// Whether the pointer stops at a node.
enum class Taps {
    /// Only if it has a pointer listener; otherwise taps fall through to what lies beneath. Its children may take them.
    listening,
    /// Always, as a window's background must.
    solid,
    /// Never, though its children may.
    childrenOnly,
    /// Neither it nor its children.
    none,
};

/// An element of the display tree, and by itself an invisible group. It belongs to its parent.
///
/// From QGraphicsItem come `setPos`, `x`, `y`, `setScale`, `setRotation`, `setOpacity`, `setVisible`, `show`, `hide`,
/// `isVisible` (false too while an ancestor is hidden), `setEnabled`, `setZValue`, `mapToScene` and `mapFromScene`;
/// the scene's coordinates are the stage's.
class Node : public QGraphicsItem, public Owner {
public:
    /// Every kind of node has options that begin with `at` and `size` and end with `scale` and `visible`.
    struct Options {
        QPointF at{};
        QSizeF size{};
        double scale = 1;
        bool visible = true;
    };

    Node();
    explicit Node(const Options& options) : Node() { place(options); }

    /// Makes a child on top of the others. A `T` without a constructor for options is made plainly and then placed.
    template <class T>
    T& add(const QString& name, const typename T::Options& options) {
        if constexpr (std::is_constructible_v<T, const typename T::Options&>) {
            return adopt(name, std::make_unique<T>(options));
        } else {
            T& child = add<T>(name);
            child.place(options);
            return child;
        }
    }

    /// Makes a child from the arguments of any constructor.
    template <class T, class... Args>
    T& add(const QString& name, Args&&... args) {
        return adopt(name, std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& adopt(const QString& name, std::unique_ptr<T> child) {
        T& adopted = *child.release();
        static_cast<Node&>(adopted).setName(name);
        static_cast<Node&>(adopted).moveInto(*this);
        return adopted;
    }

    /// Makes a node that stands in the pop-up layer, over every screen, and is removed together with this one.
    template <class T, class... Args>
    T& addPopUp(const QString& name, Args&&... args) {
        T& popUp = add<T>(name, std::forward<Args>(args)...);
        liftIntoPopUps(popUp);
        return popUp;
    }

    /// Takes it off the stage and ends its callbacks at once. It is destroyed after the running event, so a button
    /// may remove its own window.
    void remove();
    void removeChildren();
    /// Makes it the top child of another parent, at the same local position.
    void moveInto(Node& parent);
    void bringToFront();
    void sendToBack();

    Node* parentNode() const { return static_cast<Node*>(parentItem()); }
    /// From the bottom up.
    std::vector<Node*> childNodes() const;
    /// Whether `other` is this node or lies within it.
    bool holds(const Node* other) const { return other == this || isAncestorOf(other); }

    /// Tests and traces find a node by its name; game code holds references.
    const QString& nodeName() const { return ownName; }
    virtual void setName(const QString& name) { ownName = name; }

    QSizeF size() const { return ownSize; }
    double width() const { return ownSize.width(); }
    double height() const { return ownSize.height(); }
    void setSize(QSizeF size);
    /// What it covers, in its own coordinates: its size, or without one what its visible children cover.
    virtual QRectF area() const;
    QRectF areaInParent() const { return mapRectToParent(area()); }
    QRectF areaOnStage() const { return mapRectToScene(area()); }
    /// Moves it so that the middle of its area lies on a point of its parent.
    void centreOn(QPointF point);
    void centreOnStage();
    /// Moves it as little as it takes to lie wholly on the stage.
    void keepOnStage();

    /// Whether it is set visible itself, whatever its ancestors are.
    bool isShown() const { return isVisibleTo(parentItem()); }
    /// Scales the axes apart, on top of `setScale`.
    void setStretch(double x, double y) { setTransform(QTransform::fromScale(x, y)); }
    void setMirrored(bool mirrored);
    bool isMirrored() const { return transform().m11() < 0; }
    /// Cuts its children off at its size.
    void setClipsChildren(bool clips) { setFlag(ItemClipsChildrenToShape, clips); }
    /// They apply to every descendant that has none of its own; `{}` takes them away.
    void setEffects(const Effects& effects);
    const Effects& effects() const;

    void setTaps(Taps mode) { taps = mode; }
    Taps tapping() const { return taps; }
    /// While a modal node shows, it dims everything beneath it and blocks all input there. What lies beneath stands
    /// still on the screen meanwhile, and costs no paint; only the topmost modal node dims the stage.
    void setModal(bool modal);
    /// The shade of a modal node; null for others.
    Veil* veil() const;
    /// Says that while it shows at full opacity it paints the whole stage, so that nothing beneath it need be painted.
    void setCoversStage(bool covers);
    bool coversStage() const { return covers; }
    /// Its own opacity, which is kept while it lies hidden under something that covers the stage.
    void setOpacity(double opacity);
    double opacity() const { return ownOpacity; }
    /// Its opacity with its ancestors', as if nothing covered it.
    double shownOpacity() const;
    /// Whether a node that covers the stage hides it. Beneath a veil it is seen, though not painted anew.
    bool isUnderCover() const;
    /// Whether it, or one of its ancestors, is kept from painting by a cover or a veil above it.
    bool isHidden() const;
    /// The topmost node within this one that stops the pointer at a point of the stage.
    Node* nodeAt(QPointF stagePoint);

    /// Listens for an event at this node or bubbling up to it, for as long as this node (or `owner`) lasts.
    void on(const QString& type, Signal<Event>::Listener listener) { on(type, *this, std::move(listener)); }
    void on(const QString& type, const Owner& owner, Signal<Event>::Listener listener);
    bool listensFor(const QString& type) const;
    void onTap(Action action);
    void onRollOver(Action over, Action out);
    /// Runs when the pointer leaves the node, or presses outside it while it shows.
    void onLeave(Action action);
    /// Gives the event to this node and, if it bubbles, to its ancestors. Returns the node that stopped it.
    Node* dispatch(Event event);

    /// The owner of its tweens.
    Owner& motion();

    /// Applies `at`, `size`, `scale` and `visible`.
    template <class AnyOptions>
    void place(const AnyOptions& options) {
        setPos(options.at);
        if (options.size.isValid())
            setSize(options.size);
        if (options.scale != 1)
            setScale(options.scale);
        setVisible(options.visible);
    }

    int type() const final { return UserType; }
    QRectF boundingRect() const override { return {{}, ownSize}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    virtual void resized() {}
    /// A child came, went, was shown, hidden or resized.
    virtual void childrenChanged() {}
    /// Whether a point in its own coordinates stops the pointer.
    virtual bool stopsPointerAt(QPointF point) const;
    /// Where on the stage it painted last, for one that paints a picture of its own.
    virtual QRectF paintedOnStage() const { return {}; }
    void tellParent();
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class PointerInput;
    friend class Covering;

    void setHovered(bool hovered, QPointF position);
    void liftIntoPopUps(Node& child);
    /// Has the window paint again where it and what it holds were painted last, unless nothing of it shows there.
    void repaintWhereItShows();
    void retireTree();
    enum class Hider : char { nothing, veil, cover };
    /// Keeps it from painting while something covers it, without changing its own opacity.
    void setHiddenUnder(Hider hider);

    QString ownName;
    QSizeF ownSize{0, 0};
    Taps taps = Taps::listening;
    bool hasPointerListener = false;
    bool isHovered = false;
    bool covers = false;
    Hider hiddenUnder = Hider::nothing;
    double ownOpacity = 1;
    int topOrder = 0;
    int bottomOrder = 0;
    std::unique_ptr<Effects> ownEffects;
    std::unique_ptr<Owner> tweens;
    Weak<Node> modalVeil;
    std::vector<Weak<Node>> ownPopUps;
    std::map<QString, Signal<Event>> eventListeners;
};

} // namespace velbor
