/*
 * A paged window over the friends list, with a count, a pager and a form for adding a friend. Both
 * init() and open() start at page 1, while updateShow() redraws the page in view. All of them end
 * in showPage(), which the pager calls too.
 */
#pragma once

#include "contracts/social.h"
#include "screens/social/friends/add_friend.h"
#include "screens/social/friends/friend_row.h"
#include "screens/social/social_parts.h"
#include "shell/module.h"
#include "stage/row.h"
#include "widgets/pagers.h"

namespace velbor {

/// The friends list. It never asks for it: the server sends the list and its changes by itself.
class FriendsDialog final : public Dialog, public IFriends {
public:
    void init() override;
    void open() override;
    void close() override;
    void updateShow() override;

private:
    static constexpr int COUNT_PER_PAGE = 10;

    // Pages count from 1; a number past the end falls back to the last page.
    void showPage(int page);

    // Set by showPage() after limiting, so it names the page really shown.
    int currPage = 1;
    Bundle text{"FriendsDialog"};
    Window& window = add<Window>(
        "window", {.size = {948, 600}, .title = text("title"), .onClose = [this] { close(); }, .centred = true});
    Picture& ground = window.add<Picture>("ground", {.at = {24, 60}, .size = {900, 460}, .source = "panel"});
    // Ten cards in two columns make five rows: 8 + 5 * 90 = 458, within the ground's height of
    // 460.
    Row<OneFriendInfo>& _friend = ground.add<Row<OneFriendInfo>>(
        "_friend", {.at = {10, 8}, .count = COUNT_PER_PAGE, .pitch = 444, .rowPitch = 90, .columns = 2});
    EmptyListNote& noFriends = ground.add<EmptyListNote>(
        "noFriends", {.at = {450, 240}, .picture = "images/friends/empty", .text = text("noFriends")});
    Label& countCaption = window.add<Label>(
        "countCaption", {.at = {36, 532}, .size = {104, 44}, .text = text("count"), .style = theme::caption.sized(20)});
    Label& _count =
        window.add<Label>("_count", {.at = {140, 532}, .size = {100, 44}, .style = theme::highlight.sized(22)});
    Arrow& _pageControl =
        window.add<Arrow>("_pageControl", {.at = {342, 532}, .onPage = [this](int page) { showPage(page); }});
    // The form is declared below and not yet bound here, but the lambda reads it only on a tap.
    Button& _addFriend = window.add<ButtonBigSizePublic>(
        "_addFriend", {.at = {764, 528}, .label = text("FriendsDialog_ui0"), .onTap = [this] { addfri.open(); }});
    AddFriend& addfri = add<AddFriend>("addfri");
};

} // namespace velbor
