// The daily city war: bids until 13:00, registration until 20:00, results from 20:30.

#include "sandbox/feature.h"
#include "sandbox/game/groups.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

// Runs one war a day over a fixed set of cities, as a state machine that moves only when somebody
// asks. The handlers reach it through CityWar::of, directly or by warriorOf, which first closes a
// war left from another date and then brings today's to the phase of the clock. Holders and bids
// live in CityWar, while registration, kills and the reward due live in a Warrior in each player's
// own state. The battle joins the two: it reads the registrations, settles the holders and writes
// the results back to the players.
enum class Phase { bidding, registration, battle, results };

constexpr int leastBid = 100;
constexpr int honourOfAVictory = 50;

// Each bound belongs to the later phase: 12:59 is bidding, 13:00 registration, 20:00 battle and
// 20:30 results.
Phase phaseAt(QTime time) {
    if (time.hour() < 20)
        return time.hour() < 13 ? Phase::bidding : Phase::registration;
    return time < QTime{20, 30} ? Phase::battle : Phase::results;
}

/// Groups are named by id; 0 is none.
struct City {
    int holder = 0;
    int bidder = 0;
    int bid = 0;

    // A city without a bidder is not fought over, so even its holder cannot register there: a
    // group that holds 4 and 9, with a bid only on 9, may enter 9 alone.
    bool isFoughtOverBy(int groupId) const { return bidder != 0 && (bidder == groupId || holder == groupId); }
};

/// A player's part in today's war and in the last one that was fought.
struct Warrior {
    /// The city that the player has registered for.
    int city = 0;
    int foughtAt = 0;
    int kills = 0;
    bool isRewardDue = false;

    int score() const { return 2 + 3 * kills; }
};

// An empty formation brings 0. A hero with 1000 life, 200 attack and 150 defence adds 100 + 200 +
// 150 = 450.
int powerOf(Player& player) {
    int power = 0;
    for (const Hero* hero : player.formation()) {
        const Attributes attributes = hero->attributes(player.world.catalogue);
        power += attributes.life / 10 + attributes.attack + attributes.defence;
    }
    return power;
}

class CityWar {
public:
    explicit CityWar(World& world) : world(world), groups(world.state<Groups>()) { beginDay(); }

    /// The war as it stands by now: nothing happens in it until someone looks.
    static CityWar& of(World& world) {
        auto& war = world.state<CityWar>();
        // The old war is finished before the new day wipes its bids, so a battle that nobody
        // watched is still fought. After several days without a look, only that one war is made up
        // for.
        if (war.day != world.now().date()) {
            war.advanceTo(Phase::results);
            war.beginDay();
        }
        war.advanceTo(phaseAt(world.now().time()));
        return war;
    }

    Value bidList() const {
        Value rows = Value::array();
        for (const auto& [id, city] : cities)
            rows.append(Value::array({id, nameOf(city.holder), nameOf(city.bidder), city.bid}));
        return rows;
    }

    /// Why the group cannot bid so; "" when the bid stands. A group that is outbid has its construction back.
    QString placeBid(Group& group, int cityId, int amount) {
        if (phase != Phase::bidding || !cities.contains(cityId))
            return "现在不能竞标这座城池";
        City& city = cities.at(cityId);
        if (city.holder == group.id)
            return "这座城池已经属于你的军团";
        // One standing bid per group. This also means that the outbid group below is never the
        // bidder itself.
        if (std::ranges::any_of(cities, [&](const auto& each) { return each.second.bidder == group.id; }))
            return "军团已经在竞标一座城池了";
        // A first bid must reach 100, and a later one must beat the standing bid: after 300,
        // another 300 is refused and 301 passes.
        if (amount < leastBid || amount <= city.bid)
            return "出价必须高于当前的出价";
        if (amount > group.construction)
            return "军团建设度不足";
        // The refund waits until all checks have passed, since a refused bid must change nobody's
        // construction. It reads the old bidder and bid, so it also has to come before the city is
        // overwritten.
        if (Group* outbid = groups.find(city.bidder))
            outbid->construction += city.bid;
        group.construction -= amount;
        city = {city.holder, group.id, amount};
        return {};
    }

    Phase phase = Phase::bidding;
    // City id to its first holder; 10 and 13 start without one. Later changes of hands carry over
    // from day to day.
    std::map<int, City> cities{
        {4, {1}}, {5, {2}}, {6, {2}}, {8, {3}}, {9, {1}}, {10, {}}, {12, {3}}, {13, {}}, {14, {2}}};

private:
    QString nameOf(int groupId) const {
        const Group* group = groups.find(groupId);
        return group ? group->name : QString{};
    }

    /// The two invented rivals make the same bids every day, unless they hold that city by now.
    void beginDay() {
        day = world.now().date();
        // Must precede the rivals' bids, for placeBid refuses in any other phase.
        phase = Phase::bidding;
        for (auto& [id, city] : cities)
            city = {city.holder};
        for (const auto& [groupId, cityId] : {std::pair{2, 9}, {3, 13}})
            if (Group* rival = groups.find(groupId))
                placeBid(*rival, cityId, 300);
    }

    // Compares the phase being left with the one being entered, so asking again within a phase
    // repeats nothing. A jump from bidding straight to results does both steps, registration
    // first, because the battle counts those who are registered.
    void advanceTo(Phase next) {
        if (phase == Phase::bidding && next != Phase::bidding)
            registerInventedPlayers();
        if (phase != Phase::results && next == Phase::results)
            fightAll();
        phase = next;
    }

    void registerInventedPlayers() {
        for (Player* player : world.players()) {
            std::vector<int> choice;
            for (const auto& [id, city] : cities)
                if (city.isFoughtOverBy(player->groupId))
                    choice.push_back(id);
            // The id spreads a group's invented players over its cities: with the choices {9, 13},
            // id 7 takes index 7 % 2 = 1, which is city 13.
            if (player->account == Account::invented && !choice.empty())
                player->state<Warrior>().city = choice[player->id % choice.size()];
        }
    }

    /// The side that brings more power takes the city.
    void fightAll() {
        std::map<std::pair<int, int>, int> powerByCityAndGroup;
        for (Player* player : world.players()) {
            auto& warrior = player->state<Warrior>();
            // Moves the registration into the results, which also leaves the player unregistered
            // for the next war.
            warrior.foughtAt = std::exchange(warrior.city, 0);
            // Overwrites the flag of the war before, so a reward not collected by this battle
            // lapses.
            warrior.isRewardDue = warrior.foughtAt != 0;
            // Level 40 and id 7 give 40 / 8 + 7 % 3 = 6 kills. Those who stayed out get a figure
            // too, so foughtAt or isRewardDue decides whether it counts.
            warrior.kills = player->level / 8 + player->id % 3;
            powerByCityAndGroup[{warrior.foughtAt, player->groupId}] += powerOf(*player);
        }
        for (auto& [id, city] : cities) {
            // Strictly more is needed: on a tie, or when nobody came for either side and both
            // missing entries read 0, the holder keeps the city.
            if (powerByCityAndGroup[{id, city.bidder}] > powerByCityAndGroup[{id, city.holder}])
                city.holder = city.bidder;
            if (Group* victor = groups.find(city.holder); victor && city.bidder != 0)
                victor->honour += honourOfAVictory;
        }
    }

    World& world;
    Groups& groups;
    QDate day;
};

/// The player's part, with the war brought up to date.
Warrior& warriorOf(Player& player) {
    // Called for its effect: it may run the battle, which rewrites this player's Warrior.
    CityWar::of(player.world);
    return player.state<Warrior>();
}

void showStanding(const Request& request, const Group& group) {
    Value held = Value::array();
    for (const auto& [id, city] : CityWar::of(request.world).cities)
        if (city.holder == group.id)
            held.append(id);
    request.reply(Value::object({{"stat", warriorOf(request.player).city != 0 ? 1 : 0}, {"otown", held}}));
}

void bid(const Request& request, Group& group) {
    auto& war = CityWar::of(request.world);
    const QString refusal = war.placeBid(group, request["inf"][0].toInt(), request["inf"][1].toInt());
    request.reply(war.bidList());
    if (!refusal.isEmpty())
        tell(request.player, refusal);
}

void enrol(const Request& request, const Group& group) {
    const auto& war = CityWar::of(request.world);
    const auto city = war.cities.find(request["id"].toInt());
    // The end check must come before the city is read. A second registration replaces the first,
    // so a player fights at one city only.
    const bool isOpen =
        war.phase == Phase::registration && city != war.cities.end() && city->second.isFoughtOverBy(group.id);
    if (isOpen)
        warriorOf(request.player).city = city->first;
    request.reply(isOpen ? 1 : 0);
}

void withdraw(const Request& request, const Group&) {
    const bool isOpen = CityWar::of(request.world).phase == Phase::registration;
    // Outside registration the short circuit leaves the entry untouched; within it the answer is 1
    // only if there was an entry to give up.
    request.reply(isOpen && std::exchange(warriorOf(request.player).city, 0) != 0 ? 1 : 0);
}

void listEntrants(const Request& request, const Group& group) {
    Value rows = Value::array();
    for (Player* member : request.world.state<Groups>().membersOf(group))
        if (const int city = warriorOf(*member).city)
            rows.append(Value::array({member->name, city, member->level, powerOf(*member)}));
    request.reply(rows);
}

void listResults(const Request& request, const Group& group) {
    Value rows = Value::array();
    for (Player* member : request.world.state<Groups>().membersOf(group))
        if (const Warrior& warrior = warriorOf(*member); warrior.foughtAt != 0)
            rows.append(Value::array({member->name, warrior.foughtAt, warrior.kills, warrior.score()}));
    request.reply(rows);
}

void showReward(const Request& request) {
    const Warrior& warrior = warriorOf(request.player);
    request.reply(warrior.isRewardDue ? Value::array({warrior.kills, warrior.score()}) : Value::array());
}

// The due flag is cleared in the same step that tests it, so a repeated request pays nothing more.
// Six kills score 2 + 3 * 6 = 20, which pays 100,000 copper, 200 merit and 20,000 experience.
void payReward(const Request& request) {
    Warrior& warrior = warriorOf(request.player);
    // The client's reward dialog works these same amounts out from the score.
    if (const int score = warrior.score(); std::exchange(warrior.isRewardDue, false))
        grant(request.player, {.copper = 5000 * score, .merit = 10 * score, .exp = 1000 * score});
    request.reply();
}

} // namespace

void installCityWar(World& world) {
    onMember(world, MSG_GET_CORPS_FIGHT_BASE, showStanding);
    onLeader(world, MSG_ASK_FOR_CORPS_FIGHT, bid);
    onMember(world, MSG_USR_JOIN_CORPS_FIGHT, enrol);
    onMember(world, MSG_USR_EXIT_CORPS_FIGHT, withdraw);
    onMember(world, MSG_VIEW_CORPS_FIGHT_USRS, listEntrants);
    onMember(world, MSG_GET_CORPS_FIGHT_RESULT, listResults);
    world.on(
        MSG_GET_CORPS_FIGHTS_ASKS, [](const Request& request) { request.reply(CityWar::of(request.world).bidList()); });
    world.replace(MSG_GET_CORPS_FIGHT_REWARD, showReward);
    world.on(MSG_TAKE_CORPS_FIGHT_REWARD, payReward);
}

} // namespace velbor::sandbox
