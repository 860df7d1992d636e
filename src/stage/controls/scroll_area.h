#pragma once

#include "core/timer.h"
#include "stage/picture.h"

namespace velbor {

/// A window onto taller content, which scrolls by finger, wheel and thumb, and by the bar's arrows where it has
/// them. Add the rows to `content`; its height follows them. The bar lies at the right edge and shows only while
/// there is something to scroll.
class ScrollArea : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        /// The same however long the content is.
        double thumbHeight = 46;
        double thumbWidth = 12;
        /// The strip at the right edge that takes the bar's taps.
        double barReach = 24;
        /// How high the bar stands from the top; 0 runs it down the whole height.
        double barHeight = 0;
        /// An arrow at each end of the bar that scrolls by `arrowStep`; none while empty.
        QSizeF arrowSize{};
        double arrowStep = 40;
        double scale = 1;
        bool visible = true;
    };

    explicit ScrollArea(const Options& options);

    double offset() const { return -content.y(); }
    double maxOffset() const;
    void scrollTo(double offset);
    void scrollToEnd() { scrollTo(maxOffset()); }
    /// Scrolls as little as it takes to show a node within the content.
    void reveal(const Node& node);
    /// Adds a row to the content, below all that shows there.
    template <class T, class... Args>
    T& append(const QString& name, double gap, Args&&... args) {
        const double top = content.area().isNull() ? 0 : content.area().bottom() + gap;
        T& row = content.add<T>(name, std::forward<Args>(args)...);
        row.setY(top);
        return row;
    }

private:
    Node& window = add<Node>("window");

public:
    Node& content;

protected:
    void resized() override;

private:
    void followFinger();
    void followThumb();
    void addArrow(Picture& arrow, double step);
    void glide();

    Node& bar = add<Node>("scrollBar");
    Picture& track = bar.add<Picture>("track", {.source = "scrollTrack"});
    Picture& thumb = bar.add<Picture>("thumb", {.source = "scrollThumb"});
    Picture& arrowUp = bar.add<Picture>("arrowUp", {.source = "scrollUp"});
    Picture& arrowDown = bar.add<Picture>("arrowDown", {.source = "scrollDown"});
    double barReach = 24;
    double barHeight = 0;
    QSizeF arrowSize{};
    double fingerY = 0;
    Millis fingerTime{0};
    /// Pixels a frame.
    double speed = 0;
    Timer gliding{*this, Timer::eachFrame, [this] { glide(); }};
};

} // namespace velbor
