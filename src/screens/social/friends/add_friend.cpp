#include "screens/social/friends/add_friend.h"

#include "data/role/role_data.h"
#include "net/requests/social.h"
#include "screens/social/social_parts.h"
#include "shell/alert_show.h"

namespace velbor {
namespace {

/// The key of the reason not to ask that player; null when there is none.
const char* refusalOf(const QString& name) {
    if (isFriendListFull())
        return "FriendsDialog_as0";
    if (name.isEmpty())
        return "FriendsDialog_as1";
    if (name == RoleData::get().name)
        return "FriendsDialog_as2";
    return isFriend(name) ? "FriendsDialog_as3" : nullptr;
}

} // namespace

void AddFriend::open() {
    show();
    _name.takeKeyboard();
}

void AddFriend::submit() {
    if (const char* refusal = refusalOf(_name.text()))
        return AlertShow::info(text(refusal));
    CToS::CToS_AddFriend(_name.text());
    dismiss();
}

void AddFriend::dismiss() {
    _name.setText({});
    hide();
}

} // namespace velbor
