#pragma once

#include "data/social/mail_data.h"
#include "screens/social/mail/mail_view.h"
#include "stage/controls/scroll_area.h"
#include "widgets/game_comp_event.h"

namespace velbor {

/// Shows one mail as a letter, and steps to its neighbours in the list.
class ReadMailContainer final : public MailView {
public:
    ReadMailContainer() { ground.setSize(viewSize); }

    void showContent(const Mail& mail);

private:
    void showBody(const QString& body);

    int mailid = 0;
    Node& form = add<Node>("form", {.at = formAt, .size = formSize});
    Picture& sheet = form.add<Picture>("sheet", {.size = formSize, .source = "images/mail/sheet"});
    Label& _title =
        form.add<Label>("_title", {.at = {24, 10}, .size = {436, 44}, .style = theme::onPaper.sized(28).bold()});
    Label& senderCaption = form.add<Label>("senderCaption",
        {.at = {24, 58}, .size = {84, 32}, .text = text("readmailcontainer5"), .style = theme::onPaper.sized(20)});
    Label& _sender = form.add<Label>(
        "_sender", {.at = {108, 58}, .size = {352, 32}, .style = theme::onPaper.sized(20).coloured(theme::signalRed)});
    ScrollArea& _content = form.add<ScrollArea>("_content", {.at = bodyAt, .size = bodySize});
    Picture& ornament = add<Picture>("ornament", {.at = {36, 60}, .size = {96, 96}, .source = "images/mail/empty"});
    Button& _preMail =
        addButton("_preMail", sideButtonAt(3), "readmailcontainer1", [this] { MailData::get().showPreMail(mailid); });
    Button& _nextMail =
        addButton("_nextMail", sideButtonAt(2), "readmailcontainer2", [this] { MailData::get().showNextMail(mailid); });
    Button& _reply = addButton("_reply", sideButtonAt(1), "readmailcontainer3",
        [this] { dispatch({.type = GameCompEvent::REPLY_MAIL, .param = mailid}); });
    Button& _back = addButton(
        "_back", sideButtonAt(0), "readmailcontainer4", [this] { dispatch({.type = GameCompEvent::BACK_TO_MAILBOX}); });
};

} // namespace velbor
