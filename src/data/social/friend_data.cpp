/*
 * Holds the friend list and turns the server's replies into changes to it. A full reply replaces
 * the list, while single replies look up one friend by id. Each change to the list ends in
 * sortAndRefresh, which restores the order and then tells the friends, transport and mail screens.
 * Friend requests take a separate path: a box asks the player, and only its accepting button sends
 * an answer from here.
 */
#include "data/social/friend_data.h"

#include "contracts/caravan.h"
#include "contracts/social.h"
#include "data/records.h"
#include "data/wire_name.h"
#include "net/requests/social.h"
#include "shell/alert_show.h"
#include "shell/bundle.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr Bundle text{"data"};

} // namespace

void FriendInfo::init(const Value& row) {
    *this = {row[0].toInt(), wireName(row[1]), row[2].toInt(), row[3].toInt()};
}

void FriendData::processFriendData(const Value& data) {
    allFriends = recordsOf<FriendInfo>(data);
    sortAndRefresh();
}

void FriendData::processStatusData(const Value& data) {
    // A status for someone who is not in the list is dropped, without a redraw.
    if (FriendInfo* known = findBy(allFriends, &FriendInfo::id, data[0].toInt())) {
        known->level = data[1].toInt();
        known->status = data[2].toInt();
        sortAndRefresh();
    }
}

void FriendData::getNewFriend(const Value& data) {
    const auto added = recordOf<FriendInfo>(data);
    if (findBy(allFriends, &FriendInfo::id, added.id))
        return;
    AlertShow::info(text("DataFriend1"));
    allFriends.push_back(added);
    sortAndRefresh();
}

void FriendData::processDelFriend(int uid) {
    // Runs until no entry with this id is left, so an id that a full reply listed twice goes
    // completely; an unknown id causes no refresh.
    while (takeBy(allFriends, &FriendInfo::id, uid))
        sortAndRefresh();
}

void FriendData::processFriendRequest(const Value& data) {
    request = data["uid"].toInt();
    // The button keeps its own copy of the id, because the next request overwrites `request` while
    // this box is open. If 7 asks and then 9, the first box still accepts 7.
    AlertShow::pop(wireName(data["name"]) + text("DataFriend0"),
        {.sureLabel = text("DataAccept"),
            .onSure = [this, requester = request] { acceptRequest(requester); },
            .cancelLabel = text("DataDeny"),
            .owner = &requestBoxes});
}

void FriendData::acceptRequest(int requester) {
    CToS::CToS_AcceptFriendRequest(requester);
    request = 0;
}

QStringList FriendData::getAllFriendsName() const {
    QStringList names;
    for (const auto& known : allFriends)
        names += known.name;
    return names;
}

void FriendData::sortAndRefresh() {
    // Stable, so friends of equal status keep their relative order and the list does not jump
    // about at each refresh.
    std::ranges::stable_sort(allFriends, {}, &FriendInfo::status);
    tell(ModuleDictionary::FRIENDS, &IFriends::updateShow);
    tell(ModuleDictionary::TRANSPORT, &ITransport::flushFriendList);
    tell(ModuleDictionary::MAIL, &IMail::freshFriends);
}

} // namespace velbor
