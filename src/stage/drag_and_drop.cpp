#include "stage/drag_and_drop.h"

#include "stage/stage.h"

namespace velbor {
namespace {

/// Carries the picture in the overlay for as long as the drag lasts.
class Carrier final : public Node {
public:
    Carrier(Node& source, Drag picked) : drag(std::move(picked)) {
        setOpacity(0.85);
        if (drag.picture)
            adopt("picture", std::move(drag.picture)).centreOn({});
        setPos(Stage::get().pointer);
        source.on(Event::drag, *this, [this](const Event& event) { setPos(event.position); });
        source.on(Event::dragEnd, *this, [this](const Event& event) { drop(event.position); });
    }

private:
    void drop(QPointF point) {
        remove();
        Node* const target = Stage::get().root().nodeAt(point);
        const bool taken =
            target &&
            target->dispatch({.type = Event::drop, .param = drag.payload, .bubbles = true, .position = point});
        if (drag.onEnd)
            drag.onEnd(taken);
    }

    Drag drag;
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

} // namespace velbor
