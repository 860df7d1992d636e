#include "screens/social/mail/read_view.h"

#include "screens/social/social_parts.h"
#include "widgets/shortened.h"

namespace velbor {

void ReadMailContainer::showContent(const Mail& mail) {
    mailid = mail.id;
    _sender.setText(oneLine(mail.sender));
    _title.setText(oneLine(mail.title));
    showBody(mail.content ? mail.content->msg : QString{});
}

void ReadMailContainer::showBody(const QString& body) {
    constexpr int longestBody = 2000;
    // Clear of the paper's edge at the left, and of the scroll bar at the right.
    constexpr double indent = 16, barRoom = 28;
    _content.content.removeChildren();
    // A label a paragraph, so that only those in view are ever drawn.
    double top = 0;
    for (const QString& paragraph :
        shortened(body, longestBody).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n')) {
        const Label& label =
            _content.content.add<Label>("paragraph", {.at = {indent, top},
                                                         .size = {_content.width() - indent - barRoom, 0},
                                                         .text = oneLine(paragraph, longestBody),
                                                         .style = theme::onPaper.sized(22),
                                                         .wrap = true,
                                                         .lineHeight = bodyLineHeight});
        // An empty paragraph is an empty line.
        top += std::max(label.textSize().height(), bodyLineHeight);
    }
    _content.scrollTo(0);
}

} // namespace velbor
