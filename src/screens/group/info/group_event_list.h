#pragma once

#include "screens/group/common/group_table.h"

namespace velbor {

/// One event of the group's log, as a sentence and its time. `honor` is the change of the group's honour.
class OneEventInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {{"_content", "ColumnEvent", 700}, {"_time", "ColumnTime", 200}};

    OneEventInfo();

    /// Takes [kind, ...]; an unknown kind leaves the line blank.
    void showEvent(const Value& row);

    void desmiseEvent(const QString& oleader, const QString& nleader, const QString& time);
    void joinEvent(const QString& name, int honor, const QString& time);
    void quitEvent(const QString& name, int honor, const QString& time);
    void battleEvent(const QString& name, int bid, int honor, const QString& time);

private:
    void setSentence(const QString& sentence, Rgb colour, const QString& time);
};

/// The group's log, ten events a page.
class GroupEventList final : public GroupPopUp {
public:
    GroupEventList() : GroupPopUp({.size = {960, 616}, .title = "ArmyGroupNews", .cancelSound = AllGameSound::CLOSE}) {}

    static void changePage(int page);
    void showEvents(const Value& data) { table.showPage(data, "inf", std::mem_fn(&OneEventInfo::showEvent)); }

private:
    GroupTable<OneEventInfo>& table = add<GroupTable<OneEventInfo>>("table",
        {.lineName = "_event", .count = 10, .whenEmpty = "NoEvents", .onPage = changePage, .hasJumpBox = true});
};

} // namespace velbor
