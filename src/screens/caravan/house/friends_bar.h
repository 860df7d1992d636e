#pragma once

#include "data/social/friend_data.h"
#include "screens/caravan/caravan_parts.h"
#include "stage/row.h"
#include "widgets/window.h"

namespace velbor {

/// One friend of the friends bar.
class sportOneFriendUICom final : public Node {
public:
    sportOneFriendUICom();

    void addDataToList(int number, const FriendInfo& info);
    /// Hides the row, empties it and deselects it.
    void clearData();
    void setSelected(bool selected);

    FriendInfo who;
    bool isSelected = false;

private:
    static constexpr QSizeF rowSize{187, 43};

    Picture& plate = add<Picture>("plate", {.size = rowSize - QSizeF{0, 2}, .source = "row"});
    Picture& _selectedImg =
        add<Picture>("_selectedImg", {.size = plate.size(), .source = "row_selected", .visible = false});
    /// The number (xuhao) in the list.
    Label& _xuhao = add<Label>("_xuhao", {.at = {6, 0}, .size = {30, 41}});
    Label& _name = add<Label>("_name", {.at = {36, 0}, .size = {96, 41}});
    Label& _level = add<Label>("_level", {.at = {132, 0}, .size = {50, 41}, .align = Align::right});
};

/// The bar that slides in from the right with the friends whose trade houses can be visited.
class firendMainUICom final : public Node {
public:
    /// `onSameFriend` runs when the friend who is being visited is tapped again.
    explicit firendMainUICom(Action onSameFriend);

    void flushFriendList();
    /// Selects nobody.
    void initVar() { selectFriend(0); }
    /// Marks that friend's row, if it is on the page.
    void selectFriend(int friendUID);
    /// Empties and hides every row.
    void clearData();

private:
    static constexpr int pageTotal = 10;

    void showPage(int page);
    void onFriend(const sportOneFriendUICom& row);
    void slide();

    Action onSameFriend;
    std::vector<FriendInfo> playerFriendList;
    int currentPage = 1;

    Button& tab =
        add<Button>("tab", {.at = {2, 470}, .skin = "images/Transport/4016.png", .onTap = [this] { slide(); }});
    Picture& _outImg = tab.add<Picture>("_outImg", {.source = "images/Transport/4018.png"});
    Picture& _inImg = tab.add<Picture>("_inImg", {.source = "images/Transport/4017.png", .visible = false});
    /// Just wide enough for its rows, so its title plate is its own: a window's would leave the title no room.
    Window& body = add<Window>("body", {.at = {42, 0}, .size = {219, 566}});
    Picture& titlePlate = body.add<Picture>("titlePlate", {.at = {20, 2}, .size = {179, 48}, .source = "titleBar"});
    Row<sportOneFriendUICom>& friendCon =
        body.add<Row<sportOneFriendUICom>>("friendCon", {.at = {16, 60}, .count = pageTotal, .rowPitch = 43});
    Label& emptyNote = body.add<Label>("emptyNote",
        {.at = {16, 220}, .size = {187, 0}, .text = caravanText("friendsNone"), .align = Align::centre, .wrap = true});
    Label& _pageValue = body.add<Label>(
        "_pageValue", {.at = {58, 498}, .size = {48, 44}, .style = theme::value, .align = Align::centre});
};

} // namespace velbor
