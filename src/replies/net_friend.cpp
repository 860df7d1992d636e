/*
 * Connects the replies about friends to FriendData. Each goes straight to one of its methods and
 * no screen is addressed from here, so a handler that must also update a screen needs a function
 * of its own.
 */
#include "replies/receivers.h"

#include "data/social/friend_data.h"

namespace velbor {

using namespace CProtocol;

void addNetFriend(const ReplyTable& table) {
    table.withContent(MSG_GET_USR_FRIENDS, "getAllFriendData", toData(&FriendData::processFriendData));
    table.withContent(MSG_FLUSH_FRIEND_STAT, "getFlushStatusData", toData(&FriendData::processStatusData));
    table.withContent(MSG_RCV_ADD_FRI_RQS, "getFriendRequest", toData(&FriendData::processFriendRequest));
    table.withContent(MSG_ADD_FRIEND_SUCC, "getNewFriend", toData(&FriendData::getNewFriend));
    table.withContent(MSG_DEL_FRI_SUCC, "getDelFriend", toData(&FriendData::processDelFriend));
}

} // namespace velbor
