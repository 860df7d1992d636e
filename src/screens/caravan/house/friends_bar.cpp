/*
 * Lists the friends of level 12 and above, ten to a page, in a bar that slides in and out.
 * flushFriendList takes a filtered copy of the friend data and showPage fills the rows from that
 * copy, so later changes to the data appear only after another flush. A tap on a row marks it and
 * starts the visit through the shared transport data. Turning the page clears the mark.
 */
#include "screens/caravan/house/friends_bar.h"

#include "data/caravan/transport_data.h"
#include "stage/tween.h"
#include "widgets/pagers.h"

namespace velbor {
namespace {

constexpr int leastTradingLevel = 12;
constexpr double outX = 1204;
constexpr double inX = 923;
constexpr int offline = 2;

} // namespace

sportOneFriendUICom::sportOneFriendUICom() {
    setSize(rowSize);
    // Rolling out goes back to the selection state instead of just hiding the picture, so a
    // selected row keeps its highlight.
    onRollOver([this] { _selectedImg.show(); }, [this] { _selectedImg.setVisible(isSelected); });
}

void sportOneFriendUICom::addDataToList(int number, const FriendInfo& info) {
    who = info;
    _xuhao.setText(str(number) + ".");
    _name.setText(info.name);
    _level.setText("Lv." + str(info.level));
    if (!info.isOnline() && info.status != offline)
        return;
    _name.setColour(info.isOnline() ? 0xFFFF00 : 0x666666);
    for (Label* second : {&_xuhao, &_level})
        second->setColour(info.isOnline() ? 0xFFFFFF : 0x666666);
}

void sportOneFriendUICom::clearData() {
    hide();
    for (Label* label : {&_xuhao, &_name, &_level})
        label->setText({});
    setSelected(false);
}

void sportOneFriendUICom::setSelected(bool selected) {
    isSelected = selected;
    _selectedImg.setVisible(selected);
}

firendMainUICom::firendMainUICom(Action onSameFriend) : onSameFriend(std::move(onSameFriend)) {
    setPos(outX, 2);
    titlePlate.add<Label>("title", {.at = {24, -2},
                                       .size = {131, 48},
                                       .text = caravanText("friendsTitle"),
                                       .style = theme::title,
                                       .align = Align::centre});
    body.add<Button>(
        "_prePage", {.at = {16, 498}, .skin = "arrowLeft", .onTap = [this] { showPage(currentPage - 1); }});
    body.add<Button>(
        "_nextPage", {.at = {106, 498}, .skin = "arrowRight", .onTap = [this] { showPage(currentPage + 1); }});
    body.add<Button>("foldBtn",
        {.at = {151, 498}, .size = {52, 44}, .label = caravanText("firendmainuicom1"), .onTap = [this] { slide(); }});
    _outImg.add<Label>("caption", {.at = {0, -66},
                                      .size = {40, 0},
                                      .text = caravanText("friendsTab"),
                                      .style = theme::button.sized(22),
                                      .align = Align::centre,
                                      .wrap = true});
    for (sportOneFriendUICom& row : friendCon.all())
        row.onTap([this, &row] { onFriend(row); });
    flushFriendList();
}

void firendMainUICom::flushFriendList() {
    playerFriendList = FriendData::get().allFriends;
    // Filters the panel's own copy, so FriendData keeps the friends below the level.
    std::erase_if(playerFriendList, [](const FriendInfo& info) { return info.level < leastTradingLevel; });
    emptyNote.setVisible(playerFriendList.empty());
    showPage(1);
}

void firendMainUICom::showPage(int page) {
    const int totalPage = pageCount(static_cast<int>(playerFriendList.size()), pageTotal);
    // This is what stops the arrow buttons at either end: page 0 or a page past the last is
    // ignored, and the rows stay as they are. An empty list needs a page count of at least 1, or
    // the rows of the previous list would remain.
    if (page < 1 || page > totalPage)
        return;
    currentPage = page;
    _pageValue.setText(str(page) + "/" + str(totalPage));
    // The mark belongs to the row and not to the friend, so without this a selected third row
    // would stay selected for the third friend of the new page.
    clearData();
    const int first = (page - 1) * pageTotal;
    // Counted across pages and raised before use: page 2 starts from 10, so its first row reads
    // "11.".
    int number = first;
    friendCon.showEach(
        playerFriendList, [&](sportOneFriendUICom& row, const FriendInfo& info) { row.addDataToList(++number, info); },
        first);
    initVar();
}

void firendMainUICom::clearData() {
    for (sportOneFriendUICom& row : friendCon.all())
        row.clearData();
}

void firendMainUICom::selectFriend(int friendUID) {
    // clearData leaves the old friend in a hidden row, so the test for a shown row is needed to
    // keep a leftover id from matching.
    for (sportOneFriendUICom& row : friendCon.all())
        row.setSelected(row.isShown() && row.who.id == friendUID);
}

void firendMainUICom::onFriend(const sportOneFriendUICom& row) {
    // Has to be read before selectFriend marks the row, or a first tap would look like a repeated
    // one and no visit would start.
    if (row.isSelected)
        return onSameFriend();
    selectFriend(row.who.id);
    transportData::get().visit({row.who.id, row.who.name, row.who.level});
}

void firendMainUICom::slide() {
    // During a slide x is at neither end, so taps are ignored until the bar has arrived. The exact
    // comparison relies on the tween finishing precisely on 1204 or 923.
    if (x() != outX && x() != inX)
        return;
    // Both pictures switch at the start of the slide, so the tab already shows the state that the
    // bar is moving to.
    const bool comesIn = x() == outX;
    _inImg.setVisible(comesIn);
    _outImg.setVisible(!comesIn);
    tween(*this, {.duration = 500ms, .x = comesIn ? inX : outX, .easing = QEasingCurve::OutBack});
}

} // namespace velbor
