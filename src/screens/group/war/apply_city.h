#pragma once

#include "screens/group/common/group_table.h"
#include "screens/group/war/war_rules.h"
#include "stage/controls/drop_down.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// A city with its holder, its bidder and the bid.
class OneApplyCityInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {{"_city", "ColumnCity", 130}, {"_armyGrop0", "ColumnHolder", 170},
        {"_armyGrop1", "ColumnBidder", 170}, {"_pay", "ColumnBid", 120}};

    OneApplyCityInfo() : GroupLine(columns) {}

    void setShowInfo(int uid, const QString& armyGrop0, const QString& armyGrop1, int pay);
};

/// The day's bids for the nine cities, and the leader's form for a bid of the group's construction.
class ApplyCity final : public GroupPopUp {
public:
    ApplyCity();

    void updateBuild(int data) { _hfcount.setText(str(data)); }
    /// Readies it for an opening.
    void resetShow();
    /// Shows a bid list. With `appFlag` it answers the group's own bid, which is paid for if it stands.
    void regeditCityMes(const std::vector<CityBid>& data, bool appFlag);

    /// The group's construction after a bid was paid for.
    Signal<int> constructionChanged;

private:
    void firstShowing() override;
    void payCount();

    /// The list last shown.
    std::vector<CityBid> arrinfo;

    GroupTable<OneApplyCityInfo>& table = add<GroupTable<OneApplyCityInfo>>("table", {.lineName = "_ap", .count = 9});
    Picture& form = addWell(*this, {636, top, 280, 438});
    Label& _hfcount = addFact(form, "_hfcount", {{14, 166}, 252, "build", "FactConstruction"});
    DropDown& _comboBox = form.add<DropDown>("_comboBox", {.at = {106, 240}, .size = {160, 44}, .rowsShown = 3});
    TextInput& _count = form.add<TextInput>(
        "_count", {.at = {106, 298}, .size = {160, 44}, .align = Align::centre, .maxChars = 8, .allowed = "0-9"});
    Button& _applyFight = form.add<ButtonBigSizePublic>(
        "_applyFight", {.at = {60, 366}, .label = groupText("ArmyGroupApply"), .onTap = [this] { payCount(); }});
};

} // namespace velbor
