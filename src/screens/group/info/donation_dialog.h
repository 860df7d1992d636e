#pragma once

#include "screens/group/common/group_table.h"
#include "stage/controls/text_input.h"

namespace velbor {

/// A place in the ranking of donors.
class OneDonateInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {
        {"_rank", "ArmyGroupString52", 100}, {"_name", "ColumnName", 220}, {"_item", "ArmyGroupString54", 160}};

    OneDonateInfo() : GroupLine(columns) {}

    /// The coins (tongbi) are not shown: only goods can be given.
    void setDonateInfo(int rank, const QString& name, int tb, int item);
};

/// Gives goods (WP, wupin) to the group, and ranks those who did so today and ever.
class DonationDialog final : public GroupPopUp {
public:
    DonationDialog();

    /// Asks for the group's donations and the day's first page, which the dialog waits for.
    void askForBasics();
    void showDonateBasic(const Value& data);
    void processDonateList(const Value& data);
    void refreshDonation(const Value& data);
    void showDonateList(const Value& data);

    int ownGoods() const { return goods; }
    void setOwnGoods(int count);

private:
    void closing() override { table.stopWaiting(); }

    enum Ranking { today = 1, overall = 2 };

    Button& addTab(const QString& name, double x, const char* label, Ranking ranking);
    void setCategory(int ranking);
    void requestPage(int page);
    void askForList(int ranking, int page);
    void donate();

    int goods = 0;
    int category = today;
    Picture& well = addWell(*this, {margin, top, 320, 496});
    Label& _allDonation = addFact(well, "_allDonation", {{14, 196}, 292, "honour", "FactContribution"});
    Label& _ownWP = addFact(well, "_ownWP", {{14, 260}, 292, "goods", "ArmyGroupHf"});
    TextInput& _donateWP = well.add<TextInput>("_donateWP", {.at = {66, 334},
                                                                .size = {188, 44},
                                                                .prompt = groupText("DonateAmount"),
                                                                .align = Align::centre,
                                                                .allowed = "0-9"});
    Button& _todayBut = addTab("_todayBut", 360, "ArmyGroupNowRank", today);
    Button& _totalBut = addTab("_totalBut", 514, "ArmyGroupHistoryRank", overall);
    GroupTable<OneDonateInfo>& table = add<GroupTable<OneDonateInfo>>("table",
        {.at = {356, 106}, .lineName = "_donateInfo", .count = 8, .whenEmpty = "NoDonors", .onPage = [this](int page) {
             requestPage(page);
         }});
};

} // namespace velbor
