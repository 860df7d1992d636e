/*
 * Scrolls by moving `content` up inside a clipping window, so the offset is simply its negated y.
 * Finger, wheel, arrows, thumb and glide all go through scrollTo(), which keeps the offset in
 * range and places the thumb to match. Changes to size or rows call it again with the current
 * offset, which pulls the view back if the content has become shorter.
 */
#include "stage/controls/scroll_area.h"

#include "stage/stage.h"

namespace velbor {
namespace {

constexpr double barMargin = 2;
constexpr double wheelStep = 60;
// Applied once a frame, so the speed halves in about 11 frames.
constexpr double friction = 0.94;
constexpr Millis frameTime = 16ms;
/// While the rows glide by faster than this, in pixels a frame, a tap only stops them.
constexpr double fastestTappable = 2;
/// A finger that has rested this long before it lifts flings nothing.
constexpr Millis restTime = 100ms;

/// Reports, once a turn, that the rows have changed.
class Content final : public Node {
public:
    explicit Content(Action changed) : changed(std::move(changed)) {}

private:
    void childrenChanged() override {
        // Adding many rows in one turn leads to a single call of `changed`.
        if (!std::exchange(isPending, true))
            Clock::get().soon(*this, [this] {
                // Cleared first, so that a change made during the callback is reported again.
                isPending = false;
                changed();
            });
    }

    Action changed;
    bool isPending = false;
};

} // namespace

// `window` is declared ahead of `content` in the class, so it exists by the time the rows are
// added to it.
ScrollArea::ScrollArea(const Options& options) : content(window.add<Content>("rows", [this] { scrollTo(offset()); })) {
    window.setClipsChildren(true);
    thumb.setSize({options.thumbWidth, options.thumbHeight});
    barReach = options.barReach;
    barHeight = options.barHeight;
    arrowSize = options.arrowSize;
    for (Picture* arrow : {&arrowUp, &arrowDown}) {
        arrow->setSize(arrowSize);
        arrow->setVisible(!arrowSize.isEmpty());
    }
    addArrow(arrowUp, -options.arrowStep);
    addArrow(arrowDown, options.arrowStep);
    place(options);
    on(Event::wheel, [this](const Event& event) {
        // A positive wheel value scrolls towards the top.
        scrollTo(offset() - event.param.toNumber() * wheelStep);
        event.stop();
    });
    followFinger();
    followThumb();
}

void ScrollArea::resized() {
    window.setSize(size());
    const double barLength = barHeight > 0 ? std::min(barHeight, height()) : height();
    bar.setPos(width() - barReach, 0);
    bar.setSize({barReach, barLength});
    // The arrows and the track share one column at the right of the strip.
    const double column = std::max(thumb.width(), arrowSize.width());
    // With a reach of 24, a thumb 12 wide and no arrows, the column starts at 24 - 12 - 2 = 10.
    const double left = barReach - column - barMargin;
    // An unset arrow size has a height of -1, which must not enter the sums.
    const double ends = arrowSize.isEmpty() ? 0 : arrowSize.height();
    track.setPos(left + (column - thumb.width()) / 2, ends);
    track.setSize({thumb.width(), barLength - 2 * ends});
    thumb.setX(track.x());
    arrowUp.setPos(left + (column - arrowSize.width()) / 2, 0);
    arrowDown.setPos(arrowUp.x(), barLength - ends);
    scrollTo(offset());
}

double ScrollArea::maxOffset() const {
    return std::max(0.0, content.area().bottom() - height());
}

void ScrollArea::scrollTo(double wanted) {
    const double range = maxOffset();
    content.setY(-std::clamp(wanted, 0.0, range));
    bar.setVisible(range >= 1);
    // With a range of 300, an offset of 150, a track of 200 and a thumb of 46, the thumb sits 0.5
    // * 154 = 77 down the track. The check avoids dividing by zero.
    thumb.setY(track.y() + (range > 0 ? offset() / range * (track.height() - thumb.height()) : 0));
}

void ScrollArea::reveal(const Node& node) {
    const QRectF box = content.mapRectFromScene(node.areaOnStage());
    // At offset 0 and height 200, a node from 250 to 300 scrolls to 100. A node taller than the
    // window shows its top.
    scrollTo(std::min(box.top(), std::max(offset(), box.bottom() - height())));
}

void ScrollArea::followFinger() {
    Stage::get().pressed.add(*this, [this](const Event& event) {
        if (!holds(event.target))
            return;
        // Once stopped, glide() no longer runs to give the rows their taps back, so that happens
        // here.
        gliding.stop();
        window.setTaps(Taps::listening);
    });
    on(Event::dragStart, [this](const Event& event) {
        if (maxOffset() <= 0)
            return;
        event.stop();
        fingerY = mapFromScene(event.position).y();
        fingerTime = Clock::get().now();
        speed = 0;
    });
    on(Event::drag, [this](const Event& event) {
        // A finger moving up gives a positive distance, which raises the offset.
        const double moved =
            std::exchange(fingerY, mapFromScene(event.position).y()) - mapFromScene(event.position).y();
        const Millis elapsed = Clock::get().now() - std::exchange(fingerTime, Clock::get().now());
        // Averages the last speed with the new one: 12 pixels in 24 ms are 8 a frame, or 4 after
        // starting from 0. The lower bound of 8 ms avoids dividing by zero when two events share a
        // time.
        speed = std::lerp(speed, moved * frameTime / std::max(elapsed, frameTime / 2), 0.5);
        scrollTo(offset() + moved);
    });
    on(Event::dragEnd, [this](const Event&) {
        if (Clock::get().now() - fingerTime < restTime)
            gliding.start();
    });
}

void ScrollArea::followThumb() {
    const auto jump = [this](const Event& event) {
        const double travel = std::max(1.0, track.height() - thumb.height());
        // Centres the thumb on the pointer; scrollTo() clamps what lies beyond the ends.
        scrollTo((mapFromScene(event.position).y() - track.y() - thumb.height() / 2) / travel * maxOffset());
        event.stop();
    };
    for (const char* type : {Event::press, Event::dragStart, Event::drag})
        bar.on(type, jump);
}

void ScrollArea::addArrow(Picture& arrow, double step) {
    // Stopping the event keeps the bar's own press handler from jumping to the arrow's position.
    arrow.on(Event::press, [this, step](const Event& event) {
        scrollTo(offset() + step);
        event.stop();
    });
    // Nor does a drag that starts on an arrow move the thumb.
    for (const char* type : {Event::dragStart, Event::drag})
        arrow.on(type, [](const Event& event) { event.stop(); });
}

void ScrollArea::glide() {
    const double before = offset();
    scrollTo(before + speed);
    speed *= friction;
    // Measures the real movement, not the speed, so the glide also ends on reaching the top or
    // bottom.
    const double moved = std::abs(offset() - before);
    window.setTaps(moved > fastestTappable ? Taps::none : Taps::listening);
    if (moved < 0.3)
        gliding.stop();
}

} // namespace velbor
