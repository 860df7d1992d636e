#pragma once

#include "screens/group/common/group_table.h"

namespace velbor {

/// A group as the list of all groups describes it.
struct ListedGroup {
    int gid = 0;
    int rank = 0;
    QString gname;
    int level = 0;
    QString leader;
    int count = 0;
    int honor = 0;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

/// The details of a listed group.
class GroupInfo final : public GroupPopUp {
public:
    GroupInfo() : GroupPopUp({.size = {660, 530}, .title = "DetailTitle", .cancelSound = AllGameSound::CLOSE}) {}

    void setShowData(const ListedGroup& group);
    /// Takes what the list lacks: {st: the description, inf: [anything, construction]}.
    void setAdditionInfo(const Value& data);

private:
    Label& addDescription();
    void apply();

    int gid = 0;
    Label& _name = addFact(*this, "_name", {{margin, 62}, 302, "flag", "FactName"});
    Label& _leader = addFact(*this, "_leader", {{334, 62}, 302, "seal", "ArmyGroupString65"});
    Label& _level = addFact(*this, "_level", {{margin, 126}, 199, "level", "FactLevel"});
    Label& _rank = addFact(*this, "_rank", {{230, 126}, 200, "rank", "FactRank"});
    Label& _count = addFact(*this, "_count", {{437, 126}, 199, "members", "FactMembers"});
    Label& _honor = addFact(*this, "_honor", {{margin, 190}, 302, "honour", "FactHonour"});
    Label& _build = addFact(*this, "_build", {{334, 190}, 302, "build", "FactConstruction"});
    Label& _des = addDescription();
    Button& _apply =
        add<ButtonBigSizePublic>("_apply", {.at = {250, 454}, .label = "申请加入", .onTap = [this] { apply(); }});
};

/// A line of the list of groups. Its name leads to the details.
class OneGroupInfo final : public GroupLine {
public:
    static constexpr GroupColumn columns[] = {{"_rank", "ArmyGroupString52", 80}, {"_name", "FactName", 190},
        {"_level", "ArmyGroupDengji", 80}, {"_leader", "ArmyGroupString65", 170}, {"_count", "FactMembers", 120},
        {"_honor", "FactHonour", 130}, {.width = 110}};

    OneGroupInfo();

    void setShowData(const ListedGroup& listed);

    Signal<ListedGroup> nameTapped;

private:
    ListedGroup group;
    Button& _apply;
};

/// All groups, ten a page.
class GroupList final : public GroupPopUp {
public:
    GroupList();

    static void requestPageInfo(int page);
    /// Shows a page, opening the list if it must.
    void setListInfo(const Value& data);
    /// Closes the details too.
    void onClose();

    GroupInfo& groupInfo = addPopUp<GroupInfo>("groupInfo");

private:
    void showGroupInfo(const ListedGroup& group);
    void cancel() override { onClose(); }

    GroupTable<OneGroupInfo>& table = add<GroupTable<OneGroupInfo>>("table",
        {.lineName = "_group", .count = 10, .whenEmpty = "NoGroups", .onPage = requestPageInfo, .hasJumpBox = true});
};

} // namespace velbor
