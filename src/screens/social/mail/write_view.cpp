#include "screens/social/mail/write_view.h"

#include "data/role/role_data.h"
#include "data/social/friend_data.h"
#include "data/social/mail_data.h"
#include "net/requests/social.h"
#include "shell/alert_show.h"

namespace velbor {

SendBoxContainer::SendBoxContainer() {
    ground.setSize(viewSize);
    addCaption("sendboxcontainer4", _sender.pos());
    addCaption("sendboxcontainer5", _friendList.pos());
    addCaption("titleCaption", _title.pos());
    addCaption("bodyCaption", _content.pos());
    add<Picture>("ornament", {.at = {36, 180}, .size = {96, 96}, .source = "images/mail/empty"});
    freshFriends();
    MailData::get().sendRefused.add(*this, [this] {
        if (draft() == Draft{})
            setDraft(lastSent);
    });
}

void SendBoxContainer::addCaption(const char* key, QPointF fieldAt) {
    add<Label>(key, {.at = mail.pos() + fieldAt - QPointF{108, 0},
                        .size = {100, 44},
                        .text = text(key),
                        .style = theme::caption.sized(20),
                        .align = Align::right});
}

void SendBoxContainer::freshFriends() {
    _friendList.setItems(FriendData::get().getAllFriendsName());
    _friendList.setEnabled(!_friendList.items().isEmpty());
}

void SendBoxContainer::setDraft(const Draft& next) {
    _sender.setText(next.receiver);
    _title.setText(next.title);
    _content.setText(next.body);
    _friendList.setSelectedIndex(-1);
}

void SendBoxContainer::onBodyChanged() const {
    if (_content.text().size() >= longestBody)
        AlertShow::info(text("mailcontent1"));
}

void SendBoxContainer::send() {
    const Draft mail = draft();
    const char* missing = mail.receiver.isEmpty() ? "sendboxcontainer6"
                          : mail.title.isEmpty()  ? "sendboxcontainer7"
                          : mail.body.isEmpty()   ? "sendboxcontainer8"
                                                  : nullptr;
    if (missing) {
        AlertShow::pop(text(missing));
        return;
    }
    playEffect(AllGameSound::SELECT);
    CToS::CToS_SendMail(RoleData::get().id, mail.receiver, mail.title, mail.body);
    lastSent = mail;
    setDraft({});
}

} // namespace velbor
