#pragma once

#include "core/lifetime.h"
#include "core/owner.h"
#include "core/value.h"

#include <QStringList>

#include <vector>

namespace velbor {

struct FriendInfo {
    int id = 0;
    QString name;
    int level = 0;
    int status = 0;

    /// Reads the fields above in their order.
    void init(const Value& row);
    bool isOnline() const { return status == 1; }
};

/// The friend list. Every change is told to the screens that show friends.
class FriendData : public PerLogin<FriendData> {
public:
    /// Sorted by status, so that those online come first.
    std::vector<FriendInfo> allFriends;
    /// The player who asked last to become a friend; 0 once a request has been accepted.
    int request = 0;

    /// Replaces the list.
    void processFriendData(const Value& data);
    /// Takes [id, level, status] for a friend in the list.
    void processStatusData(const Value& data);
    /// Adds a friend, unless the list has that id.
    void getNewFriend(const Value& data);
    void processDelFriend(int uid);

    /// Asks the player about the request {uid, name}. Several may be open at once; each box answers its own.
    void processFriendRequest(const Value& data);
    /// Answers the requester yes.
    void acceptRequest(int requester);

    QStringList getAllFriendsName() const;

private:
    void sortAndRefresh();

    /// Keeps a box that outlives the login from answering in another player's name.
    Owner requestBoxes;
};

} // namespace velbor
