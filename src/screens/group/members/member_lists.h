#pragma once

#include "screens/group/common/group_table.h"

namespace velbor {

/// A member, with the leader's link to throw them out.
class OneMemInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {{"_name", "ColumnName", 190}, {"_level", "ArmyGroupDengji", 100},
        {"_post", "ArmyGroupString61", 130}, {"_donation", "ArmyGroupString62", 140},
        {"_status", "ArmyGroupString63", 110}, {.width = 110}};

    OneMemInfo() : GroupLine(columns) {}

    void setShow(int uid, const QString& name, int lvl, int pos, int donate, int status);

    /// The server has thrown the member out.
    void confirmKick();

    int memId = 0;

private:
    void kickOut();

    QString memberName;
    Button& _kickOut = addLink(*this, "_kickOut", {680, 0}, "ArmyGroupString64", 0xFF0000, [this] { kickOut(); });
};

/// The group's members, ten a page.
class MemberList final : public GroupPopUp {
public:
    MemberList() : GroupPopUp({.size = {840, 616}, .title = "ArmyGroupMems", .cancelSound = AllGameSound::CLOSE}) {}

    void requestPage(int page);
    void showMemberList(const Value& data);
    /// Hides the row of a member the server has thrown out.
    void kickMember(int uid);

private:
    void closing() override { table.stopWaiting(); }
    GroupTable<OneMemInfo>& table =
        add<GroupTable<OneMemInfo>>("table", {.lineName = "_mem",
                                                 .count = 10,
                                                 .whenEmpty = "NoMembers",
                                                 .onPage = [this](int page) { requestPage(page); },
                                                 .hasJumpBox = true});
};

/// A request to join. It goes as soon as it is answered: the server confirms neither answer.
class OneApplyInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {
        {"_num", "ArmyGroupNum", 90}, {"_name", "ColumnName", 210}, {"_level", "ArmyGroupDengji", 120}, {.width = 220}};

    OneApplyInfo();

    void setShowInfo(int index, int uid, const QString& name, int lvl);

private:
    void answer(void (*send)(int playerId, int groupId));

    int applicantId = 0;
};

/// The requests to join, eight a page.
class AcceptList final : public GroupPopUp {
public:
    AcceptList() : GroupPopUp({.size = {700, 528}, .title = "ArmyGroupAccept", .cancelSound = AllGameSound::CLOSE}) {}

    void requestPage(int page);
    void showApplyList(const Value& data);

private:
    void firstShowing() override { requestPage(1); }
    void closing() override { table.stopWaiting(); }

    GroupTable<OneApplyInfo>& table = add<GroupTable<OneApplyInfo>>(
        "table", {.lineName = "_apply", .count = 8, .whenEmpty = "NoApplicants", .onPage = [this](int page) {
                      requestPage(page);
                  }});
};

} // namespace velbor
