/*
 * Lists the players on the current base, a page at a time, in a fixed set of rows that are
 * refilled on every page turn. Opening the window starts again at page 1 with a new page count.
 * Each row remembers its player, and its four icons act on whoever the row shows at the time of
 * the tap.
 */
#include "screens/main/players/online_list.h"

#include "contracts/social.h"
#include "data/map/map_data.h"
#include "shell/tell.h"
#include "widgets/player_actions.h"
#include "widgets/shortened.h"

namespace velbor {

OneOnlinePlayer::OneOnlinePlayer() : Node({.size = {296, 35}, .visible = false}) {
    // The actions capture the row rather than a name, so they stay right when showInfo gives the
    // row another player.
    addIcon("addFriend", 0, "menu3",
        [this] { askForFriendship(playerName, mainText("oneonlineplayer1"), mainText("oneonlineplayer2")); });
    addIcon("viewHeroes", 1, "menu0", [this] { showHeroesOf(playerId); });
    addIcon("writeMail", 2, "menu2", [this] { writeMailTo(playerName); });
    addIcon("whisper", 3, "menu1", [this] { tell(ModuleDictionary::CHATUI, &IChat::addplayChat, playerName); });
}

void OneOnlinePlayer::addIcon(const QString& name, int index, const QString& picture, Action action) {
    // The icons start at 126, 170, 214 and 258; the last ends at 291, within the row's 296.
    add<Button>(name, {.at = {126.0 + 44 * index, 1},
                          .size = {33, 33},
                          .skin = "images/ChatImages/" + picture,
                          .onTap = std::move(action)});
}

void OneOnlinePlayer::showInfo(int uid, const QString& name, int level) {
    playerId = uid;
    playerName = name;
    // Only the label is shortened; playerName stays whole because the actions look the player up
    // by it.
    _name.setText(shortened(name, 16));
    _level.setText(str(level));
    show();
}

// It ends just short of the button that toggles it.
OnlineList::OnlineList()
    : Window({.at = {450, 0},
          .size = {326, 650},
          .title = mainText("onlineList"),
          .onClose = [this] { hide(); },
          .visible = false}) {
    _pageControl.init(true);
}

void OnlineList::toggle() {
    setVisible(!isShown());
    // Filled after the switch and only on opening, so a closed list costs nothing and an opened
    // one is current.
    if (isShown())
        initShow();
}

void OnlineList::initShow() {
    const auto count = static_cast<int>(MapData::get().currBasePlayers.size());
    _pageControl.setPageInfo(1, pageCount(count, perPage));
    changePage(1);
}

void OnlineList::changePage(int page) {
    // Read afresh on each turn, whereas the page count dates from the last initShow.
    const auto& players = MapData::get().currBasePlayers;
    const auto fill = [](OneOnlinePlayer& row, const MapPlayer& player) {
        row.showInfo(player.uid, player.name, player.level);
    };
    // Pages count from 1, so page 1 starts at player 0 and page 2 at player perPage.
    _player.showEach(players, fill, (page - 1) * perPage);
    nobody.setVisible(players.empty());
}

} // namespace velbor
