/*
 * Keeps the army groups and the rules for joining, leaving and ranking them. A group holds no list
 * of members: each player's groupId decides, and membersOf gathers them by scanning the world's
 * players. Upgrades run without a timer, since find completes one that is due whenever the group
 * is looked up. Request handlers registered through onMember or onLeader receive the sender's
 * group from that same lookup.
 */
#include "sandbox/game/groups.h"

#include "sandbox/game/dialogs.h"

#include <ranges>

namespace velbor::sandbox {
namespace {

constexpr int honourOfAMember = 10;
constexpr int joinedEvent = 2;
constexpr int leftEvent = 3;

// Both joining and leaving pass through here, so contribution, the record of gifts and a pending
// application start afresh each time. Goods, the welfare date and the invitations stay with the
// player.
void setGroup(Player& player, const Group* group) {
    player.groupId = group ? group->id : Player::noGroup;
    player.groupName = group ? group->name : QString{};
    auto& membership = player.state<Membership>();
    membership.appliedTo = Player::noGroup;
    membership.contribution = 0;
    membership.given.clear();
}

/// A group that exists when the sandbox starts, as its strongest member leads it.
Group establishedGroup(const Player& leader) {
    // Whole tens of levels count: a leader at level 47 has strength 4, which gives 3600
    // construction and 360 goods.
    const int strength = leader.level / 10;
    return {.id = leader.groupId,
        .name = leader.groupName,
        .leaderId = leader.id,
        .level = leader.groupId == 2 ? 5 : 3,
        .honour = 37 * leader.level,
        .construction = 900 * strength,
        .goods = 90 * strength,
        .introduction = leader.groupName + "起于山乡，保境安民。不论新兵老将，只要肯出力，这里就有你的位置！",
        .announcement = "每天记得捐献物资、领取福利。下午一点起报名城战，晚上八点准时开打！"};
}

} // namespace

// Runs when the state is first asked for, and so reflects the player at that moment. Members begin
// with a gift made yesterday, and invented ones also with one of 1 to 9 goods today. Outside a
// group, a real account finds two invitations, while an invented player from level 15 on has
// applied to group 1.
Membership::Membership(Player& player) : goods(2 * player.level) {
    if (player.groupId != Player::noGroup) {
        const QDate today = player.world.now().date();
        given[today.addDays(-1)] = player.level;
        if (player.account == Account::invented)
            given[today] = 1 + player.id % 9;
        contribution = 10 * player.level;
    } else if (player.account != Account::invented) {
        invitations = {2, 3};
    } else if (player.level >= 15) {
        appliedTo = 1;
    }
}

Groups::Groups(World& world) : world(world) {
    auto players = world.players();
    // try_emplace ignores a group id that is already present, so this descending order is what
    // makes the strongest member the leader. Among equals, the first in the world's list wins.
    std::ranges::stable_sort(players, std::greater{}, &Player::level);
    for (const Player* player : players)
        if (player->groupId != Player::noGroup)
            all.try_emplace(player->groupId, establishedGroup(*player));
}

Group* Groups::find(int id) {
    const auto found = all.find(id);
    if (found == all.end())
        return nullptr;
    Group& group = found->second;
    // Clearing the end time along with raising the level makes each upgrade count once. Until a
    // lookup happens, the stored level stays the old one, so read groups through find or ranking.
    if (group.upgradeEnds != 0 && group.upgradeEnds <= world.seconds()) {
        group.upgradeEnds = 0;
        ++group.level;
    }
    return &group;
}

Group* Groups::find(const QString& name) {
    // Hands over to the lookup by id, so that a due upgrade is finished here too.
    for (const auto& [id, group] : all)
        if (group.name == name)
            return find(id);
    return nullptr;
}

// Level outweighs honour: level 5 with 100 honour stands above level 3 with 900. Full ties keep
// the order of the ids.
std::vector<Group*> Groups::ranking() {
    std::vector<Group*> groups;
    for (const int id : all | std::views::keys)
        groups.push_back(find(id));
    std::ranges::stable_sort(groups, std::greater{}, [](const Group* group) {
        return std::pair{group->level, group->honour};
    });
    return groups;
}

// Compares addresses, so the argument must be the stored group itself and not a copy.
int Groups::rankOf(const Group& group) {
    const auto groups = ranking();
    return static_cast<int>(std::ranges::find(groups, &group) - groups.begin()) + 1;
}

std::vector<Player*> Groups::membersOf(const Group& group) const {
    auto members = world.players();
    std::erase_if(members, [&](const Player* player) { return player->groupId != group.id; });
    std::ranges::stable_sort(members, std::greater{}, [&](const Player* player) {
        return std::pair{player->id == group.leaderId, player->level};
    });
    return members;
}

void Groups::found(Player& leader, const QString& name) {
    const int id = world.newId();
    // A new group has no members and a cap of 30, so the founder is admitted; the group then
    // starts with 10 honour and a first log entry.
    admit(leader, all[id] = {.id = id, .name = name, .leaderId = leader.id});
}

bool Groups::admit(Player& player, Group& group) {
    // Checked before anything changes, so a refusal leaves both player and group as they were. At
    // level 3 the cap is 34, and the 35th player is turned away.
    if (std::ssize(membersOf(group)) >= group.memberCap())
        return false;
    setGroup(player, &group);
    std::erase(player.state<Membership>().invitations, group.id);
    group.honour += honourOfAMember;
    record(group, joinedEvent, player.name, honourOfAMember);
    return true;
}

void Groups::release(Player& player) {
    // The group must be found and its log written before setGroup clears the groupId that leads to
    // it.
    if (Group* group = find(player.groupId)) {
        group->honour -= honourOfAMember;
        record(*group, leftEvent, player.name, -honourOfAMember);
    }
    setGroup(player, nullptr);
}

void Groups::dissolve(const Group& group) {
    for (Player* member : membersOf(group))
        setGroup(*member, nullptr);
    // The id is copied because the argument usually refers to the very element being erased; the
    // reference is dead afterwards.
    all.erase(int{group.id});
}

void Groups::record(Group& group, int kind, const QString& name, const Value& detail) const {
    group.events.insert(group.events.begin(), Value::array({kind, name, detail, world.now().toString("MM-dd hh:mm")}));
}

void onMember(World& world, int messageId, GroupHandler handler) {
    world.on(messageId, [handler](const Request& request) {
        if (Group* group = request.world.state<Groups>().find(request.player.groupId))
            handler(request, *group);
        else
            tell(request.player, "你还没有加入军团");
    });
}

void onLeader(World& world, int messageId, GroupHandler handler) {
    // Nested in onMember, so a player without a group gets that refusal first and the leader check
    // can rely on a group.
    onMember(world, messageId, [handler](const Request& request, Group& group) {
        if (group.leaderId == request.player.id)
            handler(request, group);
        else
            tell(request.player, "只有团长才能这样做");
    });
}

Value pageOfRows(const std::vector<Value>& rows, int page, int perPage, const char* key) {
    // Rounds up: 23 rows at 10 a page make 3 pages, and a request for page 9 shows page 3 with its
    // 3 rows. No rows still give page 1 of 1. perPage must be positive.
    const int total = std::max<int>(1, (std::ssize(rows) + perPage - 1) / perPage);
    const int shown = std::clamp(page, 1, total);
    return Value::object({{"page", shown}, {"total", total},
        {key, Value::arrayOf(rows | std::views::drop((shown - 1) * perPage) | std::views::take(perPage))}});
}

} // namespace velbor::sandbox
