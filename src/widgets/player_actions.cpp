/*
 * Gathers the friend, mail and hero actions on another player. Friend checks read the list in
 * FriendData, while mail and heroes leave their target in shared data before the module is loaded
 * or the request is sent.
 */
#include "widgets/player_actions.h"

#include "data/heroes/hero_data.h"
#include "data/social/friend_data.h"
#include "data/social/mail_data.h"
#include "net/requests/heroes.h"
#include "net/requests/social.h"
#include "shell/alert_show.h"
#include "shell/modules.h"

namespace velbor {

bool isFriendListFull() {
    return std::ssize(FriendData::get().allFriends) >= mostFriends;
}

bool isFriend(const QString& name) {
    return FriendData::get().getAllFriendsName().contains(name);
}

void askForFriendship(const QString& name, const QString& listIsFull, const QString& isFriendAlready) {
    // The full list is tested first, so with 50 friends even the name of a friend gets the
    // listIsFull notice.
    if (isFriendListFull())
        AlertShow::info(listIsFull);
    else if (isFriend(name))
        AlertShow::info(isFriendAlready);
    else
        CToS::CToS_AddFriend(name);
}

void writeMailTo(const QString& name) {
    MailData::get().directToUser = name;
    loadModule(ModuleDictionary::MAIL);
}

void showHeroesOf(int playerId) {
    HeroData::get().isChickOtherMsg = true;
    HeroData::get().saveClickPlayerID = playerId;
    CToS::CToS_SendHeroIp(1, playerId);
}

} // namespace velbor
