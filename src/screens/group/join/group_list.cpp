/*
 * Fills the list of groups and the details of one, and sends applications from either. A page
 * enters at setListInfo() and spreads over the table's lines; a tap on a name sends that line's
 * group to showGroupInfo(), which shows what the list knows and asks the server for the rest,
 * taken in by setAdditionInfo().
 */
#include "screens/group/join/group_list.h"

#include "data/records.h"
#include "net/requests/group.h"

namespace velbor {

void ListedGroup::init(const Value& row) {
    *this = {row[0].toInt(), row[1].toInt(), row[2].toString(), row[3].toInt(), row[4].toString(), row[5].toInt(),
        row[6].toInt()};
}

Label& GroupInfo::addDescription() {
    return addScrollingText(addWell(*this, {margin, 256, 612, 186}, "ArmyGroupIntro"), "_des");
}

void GroupInfo::setShowData(const ListedGroup& group) {
    gid = group.gid;
    _name.setText(group.gname);
    _leader.setText(group.leader);
    _level.setText(str(group.level));
    _rank.setText(str(group.rank));
    _count.setText(str(group.count));
    _honor.setText(str(group.honor));
    // What shows there still belongs to the group that was looked at before.
    _build.setText({});
    _des.setText({});
}

void GroupInfo::setAdditionInfo(const Value& data) {
    _des.setText(data["st"].toString());
    _build.setText(data["inf"][1].toString());
    _apply.setVisible(!isApplicationPending());
}

void GroupInfo::apply() {
    CToS::CToS_ApplyToJoin(gid);
    close(AllGameSound::SELECT);
}

OneGroupInfo::OneGroupInfo()
    : GroupLine(columns), _apply(addLink(*this, "_apply", {780, 0}, "ArmyGroupString59", theme::good.colour, [this] {
          // Reads `group` at the tap, so a line refilled by another page applies to the group it
          // shows now.
          CToS::CToS_ApplyToJoin(group.gid);
      })) {
    Label& name = *cells[1];
    name.setStyle(theme::highlight.underlined());
    add<Button>("_nameLink",
        {.at = name.pos(), .size = name.size(), .skin = "", .onTap = [this] { nameTapped.dispatch(group); }});
}

void OneGroupInfo::setShowData(const ListedGroup& listed) {
    group = listed;
    // Follows the order of `columns`. The seventh column gets no text: the six before it take 770,
    // and the apply link stands in it at 780.
    setCells({str(group.rank), group.gname, str(group.level), group.leader, membersText(group.count, group.level),
        str(group.honor)});
    _apply.setVisible(!isApplicationPending());
}

GroupList::GroupList() : GroupPopUp({.size = {940, 616}, .title = "ArmyGroupString87"}) {
    for (OneGroupInfo& line : table.lines.all())
        line.nameTapped.add(*this, [this](const ListedGroup& group) { showGroupInfo(group); });
}

void GroupList::requestPageInfo(int page) {
    CToS::CToS_GetPageGroups(page);
}

void GroupList::setListInfo(const Value& data) {
    // exchange() sets the flag and returns its old value, so only the first page opens the list;
    // onClose() clears the flag, and the next page opens the list again.
    if (!std::exchange(ArmyGroupData::get().showGroupList, true))
        open();
    table.showPage(
        data, "inf", [](OneGroupInfo& line, const Value& row) { line.setShowData(recordOf<ListedGroup>(row)); });
}

void GroupList::onClose() {
    closePopUps({&groupInfo, this});
    ArmyGroupData::get().showGroupList = false;
}

void GroupList::showGroupInfo(const ListedGroup& group) {
    CToS::CToS_GetOtherInfo(group.gid);
    groupInfo.setShowData(group);
    groupInfo.open();
}

} // namespace velbor
