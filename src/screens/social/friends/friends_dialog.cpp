/*
 * Shows the friends list by pages, filling the cards anew from FriendData whenever the dialog
 * opens, turns a page or is refreshed.
 */
#include "screens/social/friends/friends_dialog.h"

#include "shell/sound.h"

namespace velbor {

void FriendsDialog::init() {
    playEffect(AllGameSound::OPEN);
    open();
}

void FriendsDialog::open() {
    show();
    showPage(1);
}

void FriendsDialog::close() {
    addfri.hide();
    hide();
}

void FriendsDialog::updateShow() {
    showPage(currPage);
}

void FriendsDialog::showPage(int page) {
    const auto& friends = FriendData::get().allFriends;
    const int pages = pageCount(static_cast<int>(friends.size()), COUNT_PER_PAGE);
    // The list may have shrunk: page 3 with two pages left becomes page 2.
    currPage = std::min(page, pages);
    _count.setText(str(friends.size()) + "/" + str(mostFriends));
    _pageControl.setPageInfo(currPage, pages);
    // Page 2 starts at entry (2 - 1) * 10 = 10.
    _friend.showEach(
        friends, [](OneFriendInfo& card, const FriendInfo& info) { card.setShowInfo(info); },
        (currPage - 1) * COUNT_PER_PAGE);
    noFriends.setVisible(friends.empty());
}

} // namespace velbor
