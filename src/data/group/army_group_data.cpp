/*
 * Reads the army group's record, the player's application and invitations, and the day's city bids
 * from positional rows, and works out from the bids where the group fights.
 */
#include "data/group/army_group_data.h"

#include "data/records.h"

namespace velbor {

// Leaves currTime and maxTime as they were.
void BasicInfo::init(const Value& inf) {
    id = inf[0].toInt();
    name = inf[1].toString();
    rank = inf[2].toInt();
    level = inf[3].toInt();
    honor = inf[4].toInt();
    leader = inf[5].toString();
    memCount = inf[6].toInt();
    build = inf[7].toInt();
    item = inf[8].toInt();
    des = inf[9].toString();
    ad = inf[10].toString();
}

void Invitation::init(const Value& row) {
    *this = {row[0].toInt(), row[1].toString(), row[2].toString()};
}

void CityBid::init(const Value& row) {
    *this = {row[0].toInt(), row[1].toString(), row[2].toString(), row[3].toInt()};
}

void ArmyGroupData::getApplyAndInvite(const Value& data) {
    const Value application = data["name"];
    // An absent id becomes noApplication, so it cannot be taken for a group's id.
    applyingId = application[0].isPresent() ? application[0].toInt() : noApplication;
    applyingName = application[1].toString();
    allInvitation = recordsOf<Invitation>(data["inf"]);
}

void ArmyGroupData::dropApplication() {
    applyingId = noApplication;
    applyingName.clear();
}

void ArmyGroupData::handleApplyInfo(const Value& data) {
    allApplyInfo = recordsOf<CityBid>(data);
}

std::vector<int> ArmyGroupData::getFightCity() const {
    std::vector<int> cities;
    // A held city without a bidder sees no fight and is left out. Groups are matched by name, so
    // the result depends on basicInfo being filled in by then.
    for (const auto& bid : allApplyInfo)
        if (!bid.bidder.isEmpty() && (bid.bidder == basicInfo.name || bid.holder == basicInfo.name))
            cities.push_back(bid.cityId);
    return cities;
}

} // namespace velbor
