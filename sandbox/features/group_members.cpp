// Founding, finding, joining, managing and leaving an army group.

#include "sandbox/feature.h"
#include "sandbox/game/groups.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

// Carries players into, through and out of army groups. An application or an invitation is kept in
// the player's Membership until Groups admits the player, while the group itself holds its leader,
// texts and events. Handlers open to everybody look the group up themselves and check the player's
// standing; those registered for members or leaders are handed the group. Changes of membership go
// through Groups, and showOwnGroup sends the player the resulting state.
constexpr int foundingLevel = 10;
constexpr int foundingPrice = 200'000;
constexpr int handedOverEvent = 1;
/// How long an invented leader takes to accept an application.
constexpr auto leadersDelay = 20s;

Groups& groupsOf(const Request& request) {
    return request.world.state<Groups>();
}

// Needs leaderId to name a player the world knows, as the result of the lookup is used without a
// test.
QString leaderName(World& world, const Group& group) {
    return world.findPlayer(group.leaderId)->name;
}

Value memberRecord(World& world, const Group& group) {
    auto& groups = world.state<Groups>();
    // The client gets these values by position, so their order is part of the protocol. The flag
    // tells the records apart: 1 for a member, 2 for an outsider, 3 for a player below the
    // founding level.
    Value record = Value::object(
        {{"flag", 1}, {"inf", Value::array({group.id, group.name, groups.rankOf(group), group.level, group.honour,
                                  leaderName(world, group), groups.membersOf(group).size(), group.construction,
                                  group.goods, group.introduction, group.announcement})}});
    // Sent only during an upgrade: first the seconds left, then the length of the whole upgrade.
    if (group.upgradeEnds != 0)
        record.set("time", Value::array({group.upgradeEnds - world.seconds(), group.upgradeSeconds()}));
    return record;
}

Value outsiderRecord(Player& player) {
    auto& groups = player.world.state<Groups>();
    const auto& membership = player.state<Membership>();
    Value invitations = Value::array();
    // The list holds bare ids, so an invitation from a group that can no longer be found is passed
    // over here and stays in the list.
    for (const int id : membership.invitations)
        if (const Group* group = groups.find(id))
            invitations.append(Value::array({id, group->name, leaderName(player.world, *group)}));
    Value record = Value::object({{"flag", 2}, {"inf", invitations}});
    // The name is added only while the group applied to can be found; without it the record shows
    // no open application.
    if (const Group* group = groups.find(membership.appliedTo))
        record.set("name", Value::array({group->id, group->name}));
    return record;
}

// Sends under MSG_GET_CORPS instead of replying, because found and acceptInvitation also call it
// while they handle requests with other ids.
void showOwnGroup(const Request& request) {
    Player& player = request.player;
    if (const Group* group = groupsOf(request).find(player.groupId))
        player.send(MSG_GET_CORPS, memberRecord(request.world, *group));
    else
        player.send(
            MSG_GET_CORPS, player.level < foundingLevel ? Value::object({{"flag", 3}}) : outsiderRecord(player));
}

void listGroups(const Request& request) {
    std::vector<Value> rows;
    // The rank is the position in ranking(), counted from 1 over all groups and not per page.
    for (const Group* group : groupsOf(request).ranking())
        rows.push_back(Value::array({group->id, rows.size() + 1, group->name, group->level,
            leaderName(request.world, *group), groupsOf(request).membersOf(*group).size(), group->honour}));
    request.reply(pageOfRows(rows, request["page"].toInt(), 10));
}

// An unknown id gets no answer at all.
void describeGroup(const Request& request) {
    if (const Group* group = groupsOf(request).find(request["cid"].toInt()))
        request.reply(
            Value::object({{"st", group->introduction}, {"inf", Value::array({group->id, group->construction})}}));
}

void found(const Request& request) {
    Player& player = request.player;
    const QString name = request["name"].toString();
    if (player.groupId != Player::noGroup || player.level < foundingLevel || name.isEmpty())
        return tell(player, "现在不能创建军团");
    if (groupsOf(request).find(name))
        return tell(player, "这个名称已经有军团使用了");
    // Payment comes after the other checks, so a refused name or a level that is too low costs
    // nothing. Nothing after it can refuse.
    if (!payOrRefuse(player, {.copper = foundingPrice}))
        return;
    groupsOf(request).found(player, name);
    showOwnGroup(request);
}

// Keeps the group's id and not a pointer, since the group may be dissolved during the delay. When
// the time is up, everything is looked up again: a player who applied to group 3 and then to group
// 5 is not admitted by the timer of group 3, because appliedTo is 5 by then.
void acceptLater(Player& player, int groupId) {
    Clock::get().after(player.world, leadersDelay, [&player, groupId] {
        auto& groups = player.world.state<Groups>();
        Group* group = groups.find(groupId);
        if (group && player.state<Membership>().appliedTo == groupId && groups.admit(player, *group))
            tell(player, group->name + "批准了你的申请");
    });
}

void applyTo(const Request& request, const Group* group) {
    Player& player = request.player;
    const bool isValid = group && player.groupId == Player::noGroup;
    // A player has one application at a time. A new one replaces the old, and an invalid one
    // clears it too.
    player.state<Membership>().appliedTo = isValid ? group->id : Player::noGroup;
    if (!isValid) {
        player.send(MSG_REQUEST_JOIN_CORPS, Value::object({{"flag", 2}}));
        return tell(player, "没有可以申请的这个军团");
    }
    player.send(MSG_REQUEST_JOIN_CORPS, Value::object({{"flag", 1}, {"inf", Value::array({group->id, group->name})}}));
    // An invented leader sends no requests, so a timer answers for them; with any other leader the
    // application waits for answerApplicant.
    if (request.world.findPlayer(group->leaderId)->account == Account::invented)
        acceptLater(player, group->id);
}

void acceptInvitation(const Request& request) {
    Player& player = request.player;
    Group* group = groupsOf(request).find(request["id"].toInt());
    // The id in the request is not enough: it must also be among the player's own invitations.
    const bool isInvited = group && std::ranges::count(player.state<Membership>().invitations, group->id) > 0;
    // Admission stands last because it changes the group, and it can still fail, in which case the
    // player gets the same message as for a missing invitation.
    if (isInvited && player.groupId == Player::noGroup && groupsOf(request).admit(player, *group))
        showOwnGroup(request);
    else
        tell(player, "这份邀请已经失效");
}

void invite(const Request& request, Group& group) {
    Player* guest = request.world.findPlayer(request["name"].toString());
    // One branch serves two refusals: the message depends on whether the guest was found at all.
    if (!guest || guest->groupId != Player::noGroup)
        return tell(request.player, guest ? "对方已经有军团了" : "没有这个玩家");
    // Invented players join at once and never hold an invitation; the answer tells whether there
    // was room.
    if (guest->account == Account::invented)
        return tell(
            request.player, groupsOf(request).admit(*guest, group) ? guest->name + "加入了军团" : "军团已经满员");
    auto& invitations = guest->state<Membership>().invitations;
    // Removing the id before adding it keeps one entry per group, however often the leader
    // invites, with the latest invitation at the end.
    std::erase(invitations, group.id);
    invitations.push_back(group.id);
}

void listApplicants(const Request& request, const Group& group) {
    std::vector<Value> rows;
    // Applications are stored with the applicants and not with the group, so finding them means
    // going through all players.
    for (Player* player : request.world.players())
        if (player->state<Membership>().appliedTo == group.id)
            rows.push_back(Value::array({player->id, player->name, player->level}));
    request.reply(pageOfRows(rows, request["page"].toInt(), 8));
}

void answerApplicant(const Request& request, Group& group) {
    // Both answers share this handler. The request id decides between them, and also which field
    // holds the applicant: "uid" when accepting, "id" when refusing.
    const bool accepts = request.id == MSG_ACCEPT_JOIN_CORPS;
    Player* applicant = request.world.findPlayer(request[accepts ? "uid" : "id"].toInt());
    // The applicant may have cancelled or applied elsewhere since the list was sent. Such an
    // answer is dropped without a message.
    if (!applicant || applicant->state<Membership>().appliedTo != group.id)
        return;
    if (!accepts) {
        applicant->state<Membership>().appliedTo = Player::noGroup;
        // Flag 2 is also what applyTo sends for an invalid application, so the client learns in
        // the same way that none is open.
        applicant->send(MSG_REQUEST_JOIN_CORPS, Value::object({{"flag", 2}}));
    } else if (!groupsOf(request).admit(*applicant, group)) {
        tell(request.player, "军团已经满员");
    }
}

void listMembers(const Request& request, const Group& group) {
    std::vector<Value> rows;
    // The fourth value is 1 for the leader and 2 for everybody else; the last is 1 for a member
    // who is online.
    for (Player* member : groupsOf(request).membersOf(group))
        rows.push_back(Value::array({member->id, member->name, member->level, member->id == group.leaderId ? 1 : 2,
            member->state<Membership>().contribution, member->online ? 1 : 0}));
    request.reply(pageOfRows(rows, request["page"].toInt(), 10));
}

void listNames(const Request& request, const Group& group) {
    Value names = Value::array();
    for (const Player* member : groupsOf(request).membersOf(group))
        names.append(member->name);
    request.reply(names);
}

void expel(const Request& request, const Group& group) {
    Player* member = request.world.findPlayer(request["uid"].toInt());
    // The leader cannot be expelled, not even by their own request, so the group keeps a leader
    // among its members.
    if (!member || member->groupId != group.id || member->id == group.leaderId)
        return tell(request.player, "不能开除这名成员");
    groupsOf(request).release(*member);
    // The expelled player and the leader both get the notice, under the id of the request.
    for (Player* told : {member, &request.player})
        told->send(request.id, Value::object({{"uid", member->id}}));
}

void handOver(const Request& request, Group& group) {
    const Player* successor = request.world.findPlayer(request["name"].toString());
    // The successor must already be a member. An empty name in the reply stands for the refusal.
    if (!successor || successor->groupId != group.id)
        return request.reply(Value::object({{"name", ""}}));
    group.leaderId = successor->id;
    // request.player is still the old leader here, so the event names first who gave the group
    // away and then who received it.
    groupsOf(request).record(group, handedOverEvent, request.player.name, successor->name);
    request.reply(Value::object({{"name", successor->name}}));
}

void leave(const Request& request, const Group& group) {
    // A leader has to hand the group over or dissolve it instead; the reply is 0 for them and 1
    // for a member who has left.
    const bool mayLeave = group.leaderId != request.player.id;
    if (mayLeave)
        groupsOf(request).release(request.player);
    request.reply(mayLeave ? 1 : 0);
}

void dissolve(const Request& request, const Group& group) {
    // The notices go out first, because they need the member list and the name of a group that the
    // next step dissolves.
    for (Player* member : groupsOf(request).membersOf(group))
        member->send(request.id, Value::object({{"name", group.name}}));
    groupsOf(request).dissolve(group);
}

// The conditional picks the field itself and not a copy of it, so one assignment serves both
// requests.
void rewrite(const Request& request, Group& group) {
    (request.id == MSG_CHANGE_CORPS_DESC ? group.introduction : group.announcement) = request["st"].toString();
    request.reply(Value::object({{"flag", 1}}));
}

void installJoining(World& world) {
    world.on(MSG_GET_CORPS, showOwnGroup);
    world.on(MSG_GET_ALL_CORPS, listGroups);
    world.on(MSG_GET_CORPS_DESC, describeGroup);
    world.on(MSG_GET_CREATE_CORPS, found);
    // The two application requests differ only in how they name the group, here by id and below by
    // name.
    world.on(MSG_REQUEST_JOIN_CORPS,
        [](const Request& request) { applyTo(request, groupsOf(request).find(request["id"].toInt())); });
    world.on(MSG_REQUEST_JOIN_CORPS_EX,
        [](const Request& request) { applyTo(request, groupsOf(request).find(request["name"].toString())); });
    // Clearing the application also disarms a pending acceptLater, which compares appliedTo before
    // it admits.
    world.on(USER_CANCLE_JOIN_CORPS,
        [](const Request& request) { request.player.state<Membership>().appliedTo = Player::noGroup; });
    world.on(USER_ACCEPT_JOIN_CORPS, acceptInvitation);
    world.on(USER_REFUSE_JOIN_CORPS, [](const Request& request) {
        std::erase(request.player.state<Membership>().invitations, request["id"].toInt());
    });
}

} // namespace

void installGroupMembers(World& world) {
    installJoining(world);
    onMember(world, GET_CORPS_USER, listMembers);
    onMember(world, MSG_EXIT_CORPS, leave);
    onMember(world, MSG_CORPS_EVENT, [](const Request& request, const Group& group) {
        request.reply(pageOfRows(group.events, request["page"].toInt(), 10));
    });
    // From here on the handlers act in the leader's name and do not compare the sender with
    // leaderId themselves, so they must stay registered with onLeader.
    onLeader(world, MSG_INVATE_JOIN_CORPS, invite);
    onLeader(world, USER_OPEN_CORPS_REQUEST, listApplicants);
    onLeader(world, MSG_ACCEPT_JOIN_CORPS, answerApplicant);
    onLeader(world, MSG_REFUSE_JOIN_CORPS, answerApplicant);
    onLeader(world, MSG_GET_ALL_CORPS_NAME, listNames);
    onLeader(world, MSG_BAND_CORPS_USR, expel);
    onLeader(world, MSG_GIVE_CORPS, handOver);
    onLeader(world, MSG_DELETE_CORPS, dissolve);
    onLeader(world, MSG_CHANGE_CORPS_DESC, rewrite);
    onLeader(world, MSG_CHANGE_CORPS_AD, rewrite);
}

} // namespace velbor::sandbox
