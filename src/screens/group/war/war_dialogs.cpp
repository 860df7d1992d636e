/*
 * Registers the player for one of the offered cities, and fills the rows of the entrant and result
 * lists. The choice is made by position, so the ids and the names shown are always set together
 * from one list.
 */
#include "screens/group/war/war_dialogs.h"

#include "data/game_const_data.h"
#include "net/requests/group.h"
#include "screens/group/war/war_rules.h"

namespace velbor {

RegeditUI::RegeditUI()
    : GroupPopUp({.size = {560, 316},
          .title = "ArmyGroupRegedit",
          .hasCloseButton = false,
          .cancelSound = AllGameSound::CLOSE}) {
    well.add<Picture>("picture", {.at = {14, 14}, .size = {252, 140}, .source = groupPicture("town")});
    well.add<Label>("caption", {.at = {286, 36}, .size = {208, 40}, .text = groupText("RegisterWhere")});
    addChoice("_sure", "ArmyGroupString73", [this] { select(); });
}

void RegeditUI::offer(const std::vector<int>& cities) {
    offered = cities;
    _comboBox.setItems(warCityNames(offered));
}

void RegeditUI::select() {
    const int index = _comboBox.selectedIndex();
    // An index outside the list gives an empty text, so this test also guards the unchecked
    // `offered[index]`. Without a named city the request carries the id 0.
    const bool isKnown = !_comboBox.items().value(index).isEmpty();
    CToS::CToS_RegeditByOne(ownGroup().id, isKnown ? offered[index] : 0);
    close(AllGameSound::CLOSE);
}

void OneRegeditInfo::setShowInfo(const QString& name, int uid, int lvl, int power) {
    setCells({name, warCityName(uid), str(lvl), str(power)});
}

void OneResultInfo::setShowInfo(const QString& name, int cityid, int kill, int score) {
    // The score is widened before it is multiplied: 3,000,000 becomes 3,000,000,000, which a
    // 32-bit int cannot hold.
    setCells(
        {name, GameConstData::cityId(cityid), str(kill) + groupText("ArmyGroupString70"), str(qint64{score} * 1000)});
}

} // namespace velbor
