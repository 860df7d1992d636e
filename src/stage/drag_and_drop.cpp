/*
 * Turns the drag events of a source node into enter, exit and drop events on whatever lies under
 * the pointer. A drag start that yields a payload puts a carrier in the overlay, which follows the
 * source's events until the drag ends. Source and target share only the payload, and a drop counts
 * as taken when a handler stops it.
 */
#include "stage/drag_and_drop.h"

#include "stage/stage.h"

namespace velbor {
namespace {

constexpr auto dragEnter = "dragEnter";
constexpr auto dragExit = "dragExit";

/// Carries the picture in the overlay for as long as the drag lasts.
class Carrier final : public Node {
public:
    Carrier(Node& source, Drag picked) : drag(std::move(picked)) {
        setOpacity(0.85);
        if (drag.picture) {
            Node& picture = adopt("picture", std::move(drag.picture));
            drag.pictureAt ? picture.setPos(*drag.pictureAt) : picture.centreOn({});
        }
        setPos(Stage::get().pointer);
        source.on(Event::drag, *this, [this](const Event& event) {
            setPos(event.position);
            comeOver(Stage::get().root().nodeAt(event.position));
        });
        source.on(Event::dragEnd, *this, [this](const Event& event) { drop(event.position); });
    }

private:
    /// The drag also ends when its source is removed, and must leave no target lit.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
        if (change == ItemVisibleHasChanged && !value.toBool())
            comeOver(nullptr);
        return Node::itemChange(change, value);
    }

    void comeOver(Node* node) {
        if (node == beneath.get())
            return;
        // The new node is stored before the exit goes out and tested again afterwards, as the weak
        // reference may have emptied meanwhile. Both events bubble, so passing between two
        // children of one target gives it an exit, then an enter.
        if (const auto left = std::exchange(beneath, node))
            left->dispatch({.type = dragExit, .bubbles = true});
        if (beneath)
            beneath->dispatch({.type = dragEnter, .param = drag.payload, .bubbles = true});
    }

    void drop(QPointF point) {
        // Comes first so that the node left hears its exit before the drop. `drag` is still read
        // below, so the carrier must outlive this call.
        remove();
        Node* const target = Stage::get().root().nodeAt(point);
        const bool taken =
            target &&
            target->dispatch({.type = Event::drop, .param = drag.payload, .bubbles = true, .position = point});
        if (drag.onEnd)
            drag.onEnd(taken);
    }

    Drag drag;
    Weak<Node> beneath;
};

} // namespace

void makeDraggable(Node& source, std::function<std::optional<Drag>()> pickUp) {
    source.on(Event::dragStart, [&source, pickUp = std::move(pickUp)](const Event& event) {
        if (auto drag = pickUp()) {
            event.stop();
            // Made as a pop-up so that it goes if its source does.
            source.addPopUp<Carrier>("dragged", source, std::move(*drag)).moveInto(Stage::get().overlay());
        }
    });
}

void makeDropTarget(Node& target, DropRule rule) {
    // Copied, like `onExit`, because the whole rule is moved into the drop handler last.
    if (rule.onEnter)
        target.on(dragEnter, [onEnter = rule.onEnter](const Event& event) { onEnter(event.param); });
    if (rule.onExit)
        target.on(dragExit, [onExit = rule.onExit](const Event&) { onExit(); });
    target.on(Event::drop, [rule = std::move(rule)](const Event& event) {
        // A refused drop stays unstopped and bubbles on to ancestors, which may take it.
        if (rule.accepts && !rule.accepts(event.param))
            return;
        event.stop();
        if (rule.onDrop)
            rule.onDrop(event.param);
    });
}

} // namespace velbor
