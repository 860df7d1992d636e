#pragma once

#include "data/social/mail_data.h"
#include "screens/social/mail/mail_view.h"
#include "stage/controls/scroll_area.h"
#include "widgets/game_comp_event.h"

namespace velbor {

/// Shows one mail as a letter, and steps to its neighbours in the list.
class ReadMailContainer final : public MailView {
public:
    void showContent(const Mail& mail);

private:
    void showBody(const QString& body);

    int mailid = 0;
    Picture& sheet = add<Picture>("sheet", {.at = {8, 8}, .size = {800, 436}, .source = "images/mail/sheet"});
    Label& _title = add<Label>("_title", {.at = {48, 34}, .size = {620, 40}, .style = theme::onPaper.sized(28).bold()});
    Label& senderCaption = add<Label>("senderCaption",
        {.at = {48, 80}, .size = {84, 32}, .text = text("readmailcontainer5"), .style = theme::onPaper.sized(20)});
    Label& _sender = add<Label>(
        "_sender", {.at = {132, 80}, .size = {520, 32}, .style = theme::onPaper.sized(20).coloured(theme::signalRed)});
    ScrollArea& _content = add<ScrollArea>("_content", {.at = {48, 142}, .size = {736, 272}});
    Button& _preMail =
        addFootButton("_preMail", 0, "readmailcontainer1", [this] { MailData::get().showPreMail(mailid); });
    Button& _nextMail =
        addFootButton("_nextMail", 142, "readmailcontainer2", [this] { MailData::get().showNextMail(mailid); });
    Button& _reply = addFootButton("_reply", 542, "readmailcontainer3",
        [this] { dispatch({.type = GameCompEvent::REPLY_MAIL, .param = mailid}); });
    Button& _back = addFootButton(
        "_back", 684, "readmailcontainer4", [this] { dispatch({.type = GameCompEvent::BACK_TO_MAILBOX}); });
};

} // namespace velbor
