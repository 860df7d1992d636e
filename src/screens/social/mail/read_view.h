#pragma once

#include "data/social/mail_data.h"
#include "screens/social/mail/mail_view.h"
#include "widgets/game_comp_event.h"

namespace velbor {

/// Shows one mail in the mail form, set to be read only, and steps to its neighbours in the list.
class ReadMailContainer final : public MailView {
public:
    ReadMailContainer();

    void showContent(const Mail& mail) { content.showMailContent(mail); }

private:
    MailContent& content = add<MailContent>("content");
    Picture& ornament = add<Picture>("ornament", {.at = {36, 120}, .size = {96, 96}, .source = "images/mail/empty"});
    Button& _preMail = addButton(
        "_preMail", sideButtonAt(3), "readmailcontainer1", [this] { MailData::get().showPreMail(content.mailid); });
    Button& _nextMail = addButton(
        "_nextMail", sideButtonAt(2), "readmailcontainer2", [this] { MailData::get().showNextMail(content.mailid); });
    Button& _reply = addButton("_reply", sideButtonAt(1), "readmailcontainer3",
        [this] { dispatch({.type = GameCompEvent::REPLY_MAIL, .param = content.mailid}); });
    Button& _back = addButton(
        "_back", sideButtonAt(0), "readmailcontainer4", [this] { dispatch({.type = GameCompEvent::BACK_TO_MAILBOX}); });
};

} // namespace velbor
