#include "screens/social/chat/message_area.h"

namespace velbor {
namespace {

constexpr double margin = 14;
constexpr double gap = 8;
constexpr int mostAfterChatLine = 98;
constexpr int mostAfterSystemLine = 99;
constexpr std::size_t mostOfAllKinds = 200;

} // namespace

void TextAreaUICom::addLine(const Markup& line, Kind kind) {
    const int most = kind == Kind::chat ? mostAfterChatLine : mostAfterSystemLine;
    bool full = lines.size() >= mostOfAllKinds;
    if (kind != Kind::uncounted && ++msgCount > most) {
        msgCount = most;
        full = true;
    }
    // A full view writes the new message into the label of its oldest: a burst of thousands of lines then makes no
    // label that would live until the burst is over.
    Label* label = full ? takeOldest()
                        : &content.add<Label>("line",
                              {.size = {width() - 3 * margin, 0}, .style = theme::overlay.sized(30), .wrap = true});
    label->setPos(margin, (lines.empty() ? 0 : lines.back()->areaInParent().bottom()) + gap);
    label->setMarkup(line);
    lines.push_back(label);
    scrollToEnd();
}

Label* TextAreaUICom::takeOldest() {
    Label* oldest = lines.front();
    lines.pop_front();
    if (!lines.empty()) {
        const double freed = lines.front()->y() - gap;
        for (Label* line : lines)
            line->moveBy(0, -freed);
    }
    return oldest;
}

} // namespace velbor
