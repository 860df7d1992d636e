#pragma once

#include "stage/controls/scroll_area.h"
#include "stage/label.h"

#include <deque>

namespace velbor {

/// One view of the chat. Each message is a label of its own, so a new one redraws none of the others.
class TextAreaUICom final : public ScrollArea {
public:
    static constexpr QSizeF areaSize{1200, 465};

    /// Chat lines and the client's own are counted: once there are too many, each new one pushes out the oldest
    /// message.
    enum class Kind { uncounted, chat, system };

    /// The bar stands at x 1150, 312 less high than the area, and is drawn at three times its layout: 153 high, with
    /// arrows of 10 by 5 and a thumb of 7 by 23.
    TextAreaUICom()
        : ScrollArea({.size = areaSize,
              .thumbHeight = 23 * 3,
              .thumbWidth = 7 * 3,
              .barReach = areaSize.width() - 1150,
              .barHeight = (areaSize.height() - 312) * 3,
              .arrowSize = {10 * 3, 5 * 3}}) {}

    /// Adds a message at the end and scrolls to it.
    void addLine(const Markup& line, Kind kind);

private:
    /// Takes the oldest message out, and moves the others up into its place.
    Label* takeOldest();

    std::deque<Label*> lines;
    int msgCount = 0;
};

} // namespace velbor
