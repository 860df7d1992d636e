/*
 * Fills the form for a reply, keeps the friends drop-down current, and checks and sends what was
 * written. A sent mail is kept in lastSent when the form is emptied, and returns from there if the
 * server refuses it.
 */
#include "screens/social/mail/write_view.h"

#include "data/role/role_data.h"
#include "data/social/friend_data.h"
#include "data/social/mail_data.h"
#include "net/requests/social.h"
#include "shell/alert_show.h"

namespace velbor {

SendBoxContainer::SendBoxContainer() {
    ground.setSize(viewSize);
    mail.setPos(formAt);
    addCaption("sendboxcontainer4", mail._sender.pos());
    // The drop-down is a child of the form, so its position counts from there, as addCaption()
    // expects.
    addCaption("sendboxcontainer5", _friendList.pos());
    addCaption("titleCaption", mail._title.pos());
    addCaption("bodyCaption", mail._content.pos());
    add<Picture>("ornament", {.at = {36, 180}, .size = {96, 96}, .source = "images/mail/empty"});
    freshFriends();
    MailData::get().sendRefused.add(*this, [this] {
        // Only a wholly empty form takes the refused mail back, so a new draft is not overwritten.
        if (draft() == Draft{})
            setDraft(lastSent);
    });
}

void SendBoxContainer::replyMail(const QString& name) {
    mail.clear();
    mail._sender.setText(name);
    _friendList.setSelectedIndex(-1);
}

void SendBoxContainer::freshFriends() {
    _friendList.setItems(FriendData::get().getAllFriendsName());
    _friendList.setEnabled(!_friendList.items().isEmpty());
}

void SendBoxContainer::setDraft(const Draft& next) {
    mail._sender.setText(next.receiver);
    mail._title.setText(next.title);
    mail._content.setText(next.body);
    _friendList.setSelectedIndex(-1);
}

void SendBoxContainer::onBodyChanged() const {
    // The notice comes on reaching the field's limit of 318 characters, not only beyond it.
    if (mail._content.text().size() >= MailContent::longestBody)
        AlertShow::info(text("mailcontent1"));
}

void SendBoxContainer::send() {
    // A copy, which outlives the emptying of the fields below.
    const Draft written = draft();
    // The first gap decides the message: with receiver and body both empty, only the receiver is
    // named.
    const char* missing = written.receiver.isEmpty() ? "sendboxcontainer6"
                          : written.title.isEmpty()  ? "sendboxcontainer7"
                          : written.body.isEmpty()   ? "sendboxcontainer8"
                                                     : nullptr;
    if (missing) {
        AlertShow::pop(text(missing));
        return;
    }
    playEffect(AllGameSound::SELECT);
    CToS::CToS_SendMail(RoleData::get().id, written.receiver, written.title, written.body);
    lastSent = written;
    mail.clear();
    _friendList.setSelectedIndex(-1);
}

} // namespace velbor
