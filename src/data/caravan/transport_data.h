#pragma once

#include "data/caravan/open_requests.h"
#include "data/role/role_data.h"

namespace velbor {

/// A town with the price at which it sells or buys one unit of goods.
struct CityPrice {
    int id = 0;
    QString name{};
    int price = 0;
};

/// Whose trade house: the role's own, or a friend's.
struct HouseOwner {
    int id = 0;
    QString name{};
    int level = 0;
};

/// What the views of caravan trade share with each other and with the other screens.
struct transportData : PerLogin<transportData> {
    static constexpr int interactionsAllowed = 10;

    /// The player whose trade house is shown: at first the role itself.
    int currfriendid = RoleData::get().id;
    Observable<QString> currfriendname;
    /// That friend's level, which decides the towns on the map.
    int saveCurrLevel = 0;
    enum UserState { ownHouse = 1, friendsHouse = 2 } userState = ownHouse;
    /// Set from the request for a house until its slot list has come.
    bool changuser = false;

    /// The viewed house's trade purse.
    Observable<int> paoshangMoeny;
    // The role's own counts, also in a friend's house: runs used and allowed, and interactions (hudong) used.
    int paoshangnum = 0;
    int maxPSnum = 0;
    int hudongnum = 0;

    // The run being set up: the slot that it was started from, if any, and its towns.
    QString seat_id;
    int saveCityID = 0;
    CityPrice startCityinfo;
    std::vector<CityPrice> endCityInfo;
    int endCityId = 0;

    /// The seat for which the vehicle shop was opened, and the one whose vehicle is being dismissed.
    QString buycarSead_id;
    QString delSeat_id;
    /// Where on the stage a service was last tapped; its reward rises from there.
    int stagex = 0;
    int stagey = 0;

    // The slot list and the house's attributes wait here for the screen's first opening.
    Value queuedata;
    Value saveMainMsg;

    bool isOwnHouse() const { return currfriendid == RoleData::get().id; }
    /// Whether the day's runs, or in a friend's house its interactions, allow one more run.
    bool mayStartRun() const { return isOwnHouse() ? paoshangnum < maxPSnum : hudongnum < interactionsAllowed; }

    /// Makes that house the viewed one and asks the server for it.
    void visit(const HouseOwner& owner);
    /// Asks again for the house viewed last.
    void revisit() { visit(viewedOwner()); }
    void confirmHouseChange();
    /// True when no other change is on its way, so that the house confirmed last is the viewed one again.
    bool refuseHouseChange();

    void getStartCity(const Value& content);

private:
    struct HouseChange {
        HouseOwner owner;
        /// Asked for while another was on its way, whose slot list will clear `changuser` too early.
        bool followsAnother = false;
    };

    HouseOwner viewedOwner() const { return {currfriendid, currfriendname, saveCurrLevel}; }
    void view(const HouseOwner& owner);

    OpenRequests<HouseChange> houseChanges;
    HouseOwner confirmedOwner{RoleData::get().id};
};

/// The state of the activity log, and how far the newbie guide has led the player through caravan trade (jiaoyi).
struct SetUserNote : PerLogin<SetUserNote> {
    /// Counted from 1.
    int currentPage = 1;
    int totalPage = 1;
    enum Category { ownEntries = 1, friendsEntries = 2 } saveUserType = ownEntries;

    /// 1 once a trade has been started, 2 once its income has been collected.
    int jiaoyiStep = 0;
    /// 1 once the guided speed-up has been confirmed, after which the income can be collected (lingqu).
    int jiaoyiLingQu = 0;
};

} // namespace velbor
