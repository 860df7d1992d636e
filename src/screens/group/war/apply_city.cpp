/*
 * Shows the bids in a table with one row for each war city, and sends the leader's own bid. Each
 * list handed to it replaces the one before, and that list is also what the next bid is checked
 * against. When a list answers the group's own bid, the payment is taken off the group's
 * construction here and the new figure is announced.
 */
#include "screens/group/war/apply_city.h"

#include "data/records.h"
#include "net/requests/group.h"

namespace velbor {

void OneApplyCityInfo::setShowInfo(int uid, const QString& armyGrop0, const QString& armyGrop1, int pay) {
    setCells({warCityName(uid), armyGrop0, armyGrop1, pay > 0 ? str(pay) : QString{}});
}

ApplyCity::ApplyCity() : GroupPopUp({.size = {940, 522}, .title = "BidTitle", .cancelSound = AllGameSound::CLOSE}) {
    form.add<Picture>("picture", {.at = {14, 14}, .size = {252, 140}, .source = groupPicture("town")});
    for (const auto& [key, y] : {std::pair{"BidCity", _comboBox.y()}, {"BidAmount", _count.y()}})
        form.add<Label>("caption", {.at = {18, y}, .size = {84, 44}, .text = groupText(key), .style = theme::caption});
    // The names keep the order of `warCities`, which lets `payCount` turn the selected index back
    // into a city: index 3 is the city with id 8.
    _comboBox.setItems(warCityNames(recordsOf(warCities, std::mem_fn(&WarCity::id))));
}

void ApplyCity::resetShow() {
    // Depends on the time of opening as well as on the player's post, so it is worked out anew for
    // each opening.
    _applyFight.setEnabled(isGroupLeader() && WarTime::now().phase == WarPhase::bidding);
    _count.setText({});
}

void ApplyCity::firstShowing() {
    // Passes false because a stored list is only shown; no payment is taken for it.
    if (const auto& stored = ArmyGroupData::get().allApplyInfo; !stored.empty())
        regeditCityMes(stored, false);
}

void ApplyCity::regeditCityMes(const std::vector<CityBid>& data, bool appFlag) {
    BasicInfo& group = ownGroup();
    // The answer to a second tap lists the same bid again.
    const bool isPaidFor = isBidding(arrinfo, group.name);
    // Must come after the check above, which needs the previous list to tell whether the bid was
    // already there.
    arrinfo = data;
    table.showEach(warCities, [this](OneApplyCityInfo& line, const WarCity& city) {
        // The rows run over the cities, not the bids, so a city without a bid still gets its row,
        // filled from a default `CityBid`.
        const CityBid* listed = findBy(arrinfo, &CityBid::cityId, city.id);
        const CityBid bid = listed ? *listed : CityBid{};
        line.setShowInfo(city.id, bid.holder, bid.bidder, bid.payment);
    });

    if (!appFlag || isPaidFor)
        return;
    for (const CityBid& bid : arrinfo) {
        if (bid.bidder == group.name) {
            // The product is a double, so negating the payment cannot overflow an integer.
            group.build = clampedSum(group.build, -1.0 * bid.payment);
            updateBuild(group.build);
            constructionChanged.dispatch(group.build);
        }
    }
}

void ApplyCity::payCount() {
    const int amount = toInt(_count.text());
    // Uses the list last shown, so a group that already bids in it is refused before anything is
    // sent.
    if (const char* refusal = bidRefusal(amount, arrinfo))
        return showGroupNotice(refusal);
    CToS::CToS_MasterApplyCity(ownGroup().id, {warCities.at(_comboBox.selectedIndex()).id, amount});
}

} // namespace velbor
