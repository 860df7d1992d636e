/*
 * Fills, empties and locks the mail form. Texts are prepared on the way in: name and title go
 * through oneLine(), and the body is shortened and its line ends unified.
 */
#include "screens/social/mail/mail_content.h"

#include "screens/social/social_parts.h"
#include "shell/bundle.h"
#include "widgets/shortened.h"

namespace velbor::mailViews {
namespace {

/// A mail from the server may be longer than any the player can write; this much of it is kept.
constexpr int longestShownBody = 2000;

} // namespace

// The body field is built here, not beside its declaration, because it needs the callback passed
// in.
MailContent::MailContent(Action bodyChanged)
    : Node({.size = formSize}),
      _content(add<TextInput>("_content", {.at = bodyAt,
                                              .size = bodySize,
                                              .prompt = Bundle{"maildialogmd"}("bodyPrompt"),
                                              .style = theme::value.sized(22),
                                              .maxChars = longestBody,
                                              .multiline = true,
                                              .lineHeight = 22 * scale,
                                              .onChange = std::move(bodyChanged)})) {}

void MailContent::showMailContent(const Mail& mail) {
    mailid = mail.id;
    _sender.setText(oneLine(mail.sender));
    _title.setText(oneLine(mail.title));
    // A mail without its content shows an empty body.
    const QString body = mail.content ? mail.content->msg : QString{};
    // The pair of carriage return and line feed is replaced first; the other way round, each pair
    // would become two line breaks.
    _content.setText(shortened(body, longestShownBody).replace("\r\n", "\n").replace(u'\r', u'\n'));
}

// Only the fields are emptied; mailid keeps its last value.
void MailContent::clear() {
    for (TextInput* field : {&_sender, &_title, &_content})
        field->setText({});
}

void MailContent::setReadStyle() {
    sheet.show();
    _sender.setReadOnly(theme::onPaper.sized(20).coloured(theme::signalRed));
    _title.setReadOnly(theme::onPaper.sized(24).bold());
    _content.setReadOnly(theme::onPaper.sized(22));
}

} // namespace velbor::mailViews
