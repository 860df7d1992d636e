#pragma once

#include "screens/social/mail/mail_view.h"
#include "stage/controls/drop_down.h"
#include "widgets/game_comp_event.h"

namespace velbor {

/// The form in which a mail is written. It keeps what it holds until that is sent or replaced.
class SendBoxContainer final : public MailView {
public:
    SendBoxContainer();

    /// Starts an empty mail to that player.
    void replyMail(const QString& name);
    void freshFriends();

private:
    struct Draft {
        QString receiver{};
        QString title{};
        QString body{};

        bool operator==(const Draft&) const = default;
    };

    Draft draft() const { return {mail._sender.text(), mail._title.text(), mail._content.text()}; }
    void setDraft(const Draft& next);
    void onBodyChanged() const;
    void send();

    /// Comes back into the form if the server refuses it.
    Draft lastSent;
    MailContent& mail = add<MailContent>("mail", [this] { onBodyChanged(); });
    /// On the receiver's line of the form.
    DropDown& _friendList = mail.add<DropDown>(
        "_friendList", {.at = {400, MailContent::senderAt.y()},
                           .size = {formSize.width() - 400 - MailContent::bodyAt.x(), 44},
                           .prompt = text("chooseFriend"),
                           .onSelect = [this](int index) { mail._sender.setText(_friendList.items().value(index)); }});
    Button& clearBtn =
        addButton("clearBtn", sideButtonAt(2), "sendboxcontainer1", [this] { mail._content.setText({}); });
    Button& sendBtn = add<Button>("sendBtn", {.at = sideButtonAt(1),
                                                 .size = footButtonSize,
                                                 .label = text("sendboxcontainer2"),
                                                 .skin = "bigBtnStyle",
                                                 .onTap = [this] { send(); }});
    Button& _back = addButton(
        "_back", sideButtonAt(0), "sendboxcontainer3", [this] { dispatch({.type = GameCompEvent::BACK_TO_MAILBOX}); });
};

} // namespace velbor
