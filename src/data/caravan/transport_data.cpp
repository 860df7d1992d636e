/*
 * Keeps the viewed house in step with replies that do not name it. A visit shows the new house at
 * once and queues the change; each confirmation or refusal then takes the oldest one from the
 * queue.
 */
#include "data/caravan/transport_data.h"

#include "net/requests/caravan.h"

namespace velbor {

void transportData::view(const HouseOwner& owner) {
    currfriendid = owner.id;
    currfriendname = owner.name;
    saveCurrLevel = owner.level;
    userState = isOwnHouse() ? ownHouse : friendsHouse;
}

void transportData::visit(const HouseOwner& owner) {
    view(owner);
    changuser = true;
    // The flag is worked out before the entry is queued, so it tells whether an earlier change was
    // still unanswered.
    houseChanges.add({owner, houseChanges.isWaiting()});
    Ps_CToS::c2s_ChangeUser(owner.id);
}

void transportData::confirmHouseChange() {
    // With nothing queued, the reply is taken to confirm the house now viewed.
    const HouseChange change = houseChanges.answer().value_or(HouseChange{viewedOwner()});
    confirmedOwner = change.owner;
    changuser |= change.followsAnother;
}

bool transportData::refuseHouseChange() {
    const auto refused = houseChanges.answer();
    // A newer visit is still open, so its house stays in view.
    if (houseChanges.isWaiting())
        return false;
    view(confirmedOwner);
    changuser = false;
    // That house's slots and counts came while the refused one was taken to be viewed, and were shown as its.
    if (refused && refused->followsAnother)
        revisit();
    return true;
}

void transportData::getStartCity(const Value& content) {
    const Value city = content["citys"];
    // Cleared first, so a reply without destinations does not leave the previous town standing.
    startCityinfo = {};
    if (city["out"].size() > 0)
        startCityinfo = {city["id"].toInt(), city["name"].toString(), city["out"][0][2].toInt()};
}

} // namespace velbor
