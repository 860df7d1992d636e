// An army group's donations, its upgrade and its daily welfare.

#include "sandbox/feature.h"
#include "sandbox/game/groups.h"
#include "sandbox/game/purchases.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

// Lets members donate goods to their group, the leader spend what the donations build up on a
// timed upgrade, and members buy a welfare reward once a day. Data runs from one step to the next:
// a won fight adds goods to a player's Membership, a donation moves them to the Group and yields
// contribution and construction, construction pays for the upgrade, and contribution pays for the
// welfare. Handlers get the group passed in and change it or the Membership directly, so later
// requests see the result.
constexpr int pointsPerGoods = 10;
constexpr int todaysRanking = 1;
constexpr int welfarePrice = 50;
constexpr int plainStone = 14050;
// Indexed by group level minus one and counted in thousands of copper: level 3 reads the third
// entry, 22, and pays 22,000. A higher topLevel needs more entries here, since the places left out
// would silently be 0.
constexpr std::array<int, Group::topLevel> welfareInThousands{10, 15, 22, 32, 45, 60, 80, 100, 120, 150};

// Adds up the donations of the present members, so somebody who has left drops out of the ranking.
// Ranking 1 counts today's goods and any other number counts every recorded day.
Value donorsPage(World& world, const Group& group, int ranking, int page) {
    std::vector<std::pair<int, QString>> donors;
    for (Player* member : world.state<Groups>().membersOf(group)) {
        int sum = 0;
        for (const auto& [day, goods] : member->state<Membership>().given)
            sum += ranking != todaysRanking || day == world.now().date() ? goods : 0;
        if (sum > 0)
            donors.emplace_back(sum, member->name);
    }
    // Pairs compare by goods first and by name second, so equal donors stand in descending order
    // of name.
    std::ranges::sort(donors, std::greater{});
    std::vector<Value> rows;
    // The row is built before it is appended, so rows.size() + 1 gives ranks from 1.
    for (const auto& [goods, name] : donors)
        rows.push_back(Value::array({rows.size() + 1, name, 0, goods}));
    return pageOfRows(rows, page, 8, "his").set("lab", ranking);
}

void openDonation(const Request& request, const Group& group) {
    const auto& own = request.player.state<Membership>();
    request.reply(
        donorsPage(request.world, group, todaysRanking, 1).set("gx", Value::array({own.contribution, own.goods})));
}

void donate(const Request& request, Group& group) {
    auto& own = request.player.state<Membership>();
    // Limits the request to what the player holds: asking for 50 with 12 in hand donates 12, and a
    // negative or unreadable number donates 0.
    const int count = std::clamp(request["item"].toInt(), 0, own.goods);
    own.goods -= count;
    // The same points go to the player and to the group: 12 goods give 120 contribution here and
    // 120 construction below.
    own.contribution += count * pointsPerGoods;
    own.given[request.world.now().date()] += count;
    group.goods += count;
    group.construction += count * pointsPerGoods;
    request.reply(Value::object({{"item", Value::array({own.goods, group.goods})}}));
    request.player.send(MSG_FLUSH_USR_CORPS_GX, Value::object({{"gx", own.contribution}}));
    request.player.send(MSG_HIT_GX_HISTORY, donorsPage(request.world, group, todaysRanking, 1));
    // An empty donation is still answered with the current figures, but it does not count as a
    // deed.
    if (count > 0)
        request.world.raise(request.player, DeedDone{DeedDone::donated});
}

void offerUpgrade(const Request& request, const Group& group) {
    request.reply(Value::array({group.level, group.memberCap(), group.construction, group.goods, group.upgradeCost(),
        group.upgradeSeconds(), group.memberCap() + 2}));
}

void upgrade(const Request& request, Group& group) {
    // An upgradeEnds of 0 means that no upgrade is running. The refusal is an empty reply and
    // leaves the group unchanged.
    if (group.upgradeEnds != 0 || group.level == Group::topLevel || group.construction < group.upgradeCost())
        return request.reply();
    group.construction -= group.upgradeCost();
    // Stores the moment of completion in world seconds, while the reply carries the duration.
    group.upgradeEnds = request.world.seconds() + group.upgradeSeconds();
    request.reply(Value::object({{"time", group.upgradeSeconds()}}));
}

// Gives the speed-up purchase direct access to the group's deadline. Anyone but the leader gets
// null, as does a player without a group.
std::int64_t* upgradeDeadline(const Request& request) {
    Group* group = request.world.state<Groups>().find(request.player.groupId);
    return group && group->leaderId == request.player.id ? &group->upgradeEnds : nullptr;
}

void offerWelfare(const Request& request, const Group&) {
    const auto& own = request.player.state<Membership>();
    Value offer = Value::object({{"curgx", own.contribution}, {"zg", request.player.merit}});
    // The price is present only while today's welfare is still to be had; its absence marks it as
    // taken.
    if (own.welfareTaken != request.world.now().date())
        offer.set("needgx", welfarePrice);
    request.reply(offer);
}

void payWelfare(const Request& request, const Group& group) {
    auto& own = request.player.state<Membership>();
    const QDate today = request.world.now().date();
    // The level sets all three parts: level 3 gives 22,000 copper, 3 stones and 3 books.
    const Reward welfare{.copper = 1000 * welfareInThousands.at(group.level - 1),
        .items = {{plainStone, group.level}, {book::dailyRefresh, group.level}}};
    // The grant must come last in the condition, because it hands out the reward. The day and the
    // price are booked only once it has succeeded, so a refused grant costs nothing.
    if (own.welfareTaken != today && own.contribution >= welfarePrice && grantOrRefuse(request.player, welfare)) {
        own.welfareTaken = today;
        own.contribution -= welfarePrice;
        showGains(request.player, welfare.items);
    }
    request.reply(Value::object({{"gx", own.contribution}}));
}

} // namespace

void installGroupGrowth(World& world) {
    onMember(world, MSG_HIT_GX_BUTTON, openDonation);
    onMember(world, MSG_HIT_GX_HISTORY, [](const Request& request, const Group& group) {
        request.reply(donorsPage(request.world, group, request["lab"].toInt(), request["page"].toInt()));
    });
    onMember(world, MSG_CORPS_GX_ITEM, donate);
    onMember(world, MSG_GET_CORPS_WEAL, offerWelfare);
    onMember(world, MSG_USR_GET_REWARD, payWelfare);
    onLeader(world, MSG_GET_CORPS_UP_INFO, offerUpgrade);
    onLeader(world, MSG_UP_CORPS_LV, upgrade);
    offerSpeedup(
        world, {.offer = MSG_GET_CORPS_SPEED_INF, .purchase = MSG_SPEED_UP_CORPS, .deadline = upgradeDeadline});
    // Neither the kind of fight nor membership in a group is looked at: each win adds one to the
    // player's goods.
    world.when<FightEnded>([](Player& player, const FightEnded& fight) {
        if (fight.won)
            ++player.state<Membership>().goods;
    });
}

} // namespace velbor::sandbox
