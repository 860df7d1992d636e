#pragma once

#include "screens/group/common/group_table.h"
#include "stage/controls/drop_down.h"

namespace velbor {

/// Registers the player for one of the cities that the group fights for today.
class RegeditUI final : public GroupPopUp {
public:
    RegeditUI();

    void offer(const std::vector<int>& cities);

private:
    void select();

    std::vector<int> offered;
    Picture& well = addWell(*this, {margin, top, 512, 168});
    DropDown& _comboBox = well.add<DropDown>("_comboBox", {.at = {286, 84}, .size = {208, 44}, .rowsShown = 3});
};

/// A member who has registered.
class OneRegeditInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {{"_name", "ColumnName", 200}, {"_armyCity", "ColumnCity", 160},
        {"_lv", "ArmyGroupDengji", 120}, {"_powerful", "ColumnPower", 160}};

    OneRegeditInfo() : GroupLine(columns) {}

    void setShowInfo(const QString& name, int uid, int lvl, int power);
};

/// How a member fared in the war.
class OneResultInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {{"_name", "ColumnName", 200}, {"_city", "ColumnCity", 160},
        {"_achievement", "ColumnKills", 120}, {"_gz", "ColumnScore", 160}};

    OneResultInfo() : GroupLine(columns) {}

    void setShowInfo(const QString& name, int cityid, int kill, int score);
};

/// A list of rows [name, city, number, number] that arrives whole and is paged here.
template <class Line>
class WarList : public GroupPopUp {
protected:
    WarList(const char* title, const char* whenEmpty, const char* closeSound)
        : GroupPopUp({.size = {700, 528}, .title = title, .cancelSound = closeSound}),
          table(add<GroupTable<Line>>(
              "table", {.lineName = "_ap", .count = perPage, .whenEmpty = whenEmpty, .onPage = [this](int page) {
                            showPage(page);
                        }})) {}

    void showList(const Value& data) {
        entries = data.isArray() ? data.items() : std::vector<Value>{};
        showPage(1);
    }

private:
    static constexpr int perPage = 8;

    static void fill(Line& line, const Value& row) {
        line.setShowInfo(row[0].toString(), row[1].toInt(), row[2].toInt(), row[3].toInt());
    }

    void showPage(int page) {
        table.setPageInfo(page, pageCount(static_cast<int>(entries.size()), perPage));
        table.showEach(entries, fill, (page - 1) * perPage);
    }

    std::vector<Value> entries;
    GroupTable<Line>& table;
};

/// The members who have registered.
class CheckRegedite final : public WarList<OneRegeditInfo> {
public:
    CheckRegedite() : WarList("EntrantsTitle", "NoEntrants", AllGameSound::CLOSE) {}

    void regediteMess(const Value& data) { showList(data); }
};

/// The results of the last war.
class CheckResultUI final : public WarList<OneResultInfo> {
public:
    CheckResultUI() : WarList("ResultsTitle", "NoResults", nullptr) {}

    void getResult(const Value& data) { showList(data); }
};

} // namespace velbor
