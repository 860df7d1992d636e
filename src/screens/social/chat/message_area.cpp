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
    const double top = lines.empty() ? 0 : lines.back()->areaInParent().bottom();
    lines.push_back(&content.add<Label>("line", {.at = {margin, top + gap},
                                                    .size = {width() - 3 * margin, 0},
                                                    .style = theme::overlay.sized(30),
                                                    .wrap = true}));
    lines.back()->setMarkup(line);

    const int most = kind == Kind::chat ? mostAfterChatLine : mostAfterSystemLine;
    if (kind != Kind::uncounted && ++msgCount > most) {
        msgCount = most;
        dropOldest();
    }
    if (lines.size() > mostOfAllKinds)
        dropOldest();
    scrollToEnd();
}

void TextAreaUICom::dropOldest() {
    lines.front()->remove();
    lines.pop_front();
    const double freed = lines.front()->y() - gap;
    for (Label* line : lines)
        line->moveBy(0, -freed);
}

} // namespace velbor
