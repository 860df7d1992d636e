/*
 * Fills and shows a small card about another player from the map's data. The constructor builds
 * four links whose actions read the stored id and name at the moment of the tap, so they act on
 * the player who was shown last.
 */
#include "screens/main/players/other_player_info.h"

#include "contracts/social.h"
#include "data/map/map_data.h"
#include "screens/main/main_texts.h"
#include "shell/tell.h"
#include "stage/controls/button.h"
#include "widgets/player_actions.h"
#include "widgets/shortened.h"

namespace velbor {

OtherPlayerInfo::OtherPlayerInfo() : Node({.at = {297, 1}, .size = {250, 140}, .visible = false}) {
    setTaps(Taps::solid);
    addLink("_addSee", {0, 0}, "otherplayinfo4", [this] { showHeroesOf(pid); });
    addLink("_addChat", {1, 0}, "otherplayinfo1",
        [this] { tell(ModuleDictionary::CHATUI, &IChat::addplayChat, playerName); });
    addLink("_addMail", {0, 1}, "otherplayinfo3", [this] { writeMailTo(playerName); });
    addLink("_addFriend", {1, 1}, "otherplayinfo2",
        [this] { askForFriendship(playerName, mainText("otherplayinfo5"), mainText("otherplayinfo6")); });
}

// The cell counts columns and rows, and the step equals the button's size, so neighbours touch
// without overlapping: cell {1, 1} lands at 88 + 78 = 166, 40 + 46 = 86.
void OtherPlayerInfo::addLink(const QString& name, QPoint cell, const char* key, Action action) {
    add<Button>(name, {.at = {88.0 + 78 * cell.x(), 40.0 + 46 * cell.y()},
                          .size = {78, 46},
                          .label = mainText(key),
                          .skin = "",
                          .style = theme::good.underlined(),
                          .onTap = std::move(action)});
}

void OtherPlayerInfo::showPlayerInfo(int uid) {
    const MapPlayer* player = MapData::get().findPlayer(uid);
    if (!player)
        return;
    pid = uid;
    playerName = player->name;
    // Only the label gets the shortened name. The links for chat, mail and friendship need the
    // full one, which stays in `playerName`.
    _name.setText(shortened(playerName, 16));
    _level.setText(str(player->level));
    _headPic.showHead(player->shape);
    show();
}

} // namespace velbor
