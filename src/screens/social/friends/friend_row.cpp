/*
 * Fills a friend's card and wires its three icons. The id and name stored by setShowInfo() are
 * read only when an icon is tapped, so a card can pass to another friend without new handlers.
 * Chat and mail go by name, deletion by id.
 */
#include "screens/social/friends/friend_row.h"

#include "contracts/social.h"
#include "net/requests/social.h"
#include "screens/social/social_parts.h"
#include "shell/alert_show.h"
#include "shell/bundle.h"
#include "shell/tell.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr Bundle text{"FriendsDialog"};

} // namespace

OneFriendInfo::OneFriendInfo() : Node({.size = {436, 84}, .visible = false}) {
    addIcon(
        "_chat", 0, "images/friends/02102.png", [this] { tell(ModuleDictionary::CHATUI, &IChat::addplayChat, pname); });
    addIcon("_mail", 1, "images/friends/01904.png", [this] { writeMailTo(pname); });
    addIcon("_del", 2, "images/friends/02103.png", [this] { askToDelete(); });
}

void OneFriendInfo::addIcon(const QString& name, int index, const QString& picture, Action action) {
    // Icons stand 52 apart: index 2 gives x = 270 + 104 = 374.
    auto& icon = add<Button>(name, {.at = {270.0 + 52 * index, 18}, .skin = picture, .onTap = std::move(action)});
    attachTextTip(icon, CopyData::friendInfo(index));
}

void OneFriendInfo::setShowInfo(const FriendInfo& info) {
    pid = info.id;
    pname = info.name;
    _name.setText(oneLine(info.name));
    _lvl.setText(str(info.level));
    // The remainder lies between -2 and 2, so its absolute value is 0 to 2 and the key ends in 4,
    // 5 or 6: id 11 leaves 2, hence FriendsDialog_as6.
    _status.setText(text("FriendsDialog_as" + str(4 + std::abs(info.id % 3))));
    for (Label* label : {&_name, &_lvl, &_status})
        label->setColour(info.isOnline() ? 0x55B8E2 : 0x7F7F7F);
    // The effects are reset for an online friend, since the card may have shown an offline one
    // before.
    badge.setEffects(info.isOnline() ? Effects{} : theme::greyedOut);
}

void OneFriendInfo::askToDelete() const {
    // By value: the list may be sorted anew, and this card show someone else, while the box is open.
    AlertShow::pop(text("FriendsDialog_as7"), {.sureLabel = text("FriendsDialog_ui2"),
                                                  .onSure = [id = pid] { CToS::CToS_DeleteFriend(id); },
                                                  .cancelLabel = text("FriendsDialog_as8"),
                                                  .owner = this});
}

} // namespace velbor
