// Activity points for everyday deeds, and the five chests that they open.

#include "sandbox/feature.h"
#include "sandbox/game/rewards.h"

#include <set>

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

// Counts a player's deeds of the day, turns them into points and hands out a chest for each
// threshold reached. Events from fights, daily tasks and strengthening arrive in countDeed, which
// raises the count up to the deed's daily limit and tells the client. Counts and claimed chests
// share one Activity per player and day, and both countDeed and claimChest fetch it through
// activityOf, so that the client has the day's full state before any change to it.
enum Deed { login = 1, victory = 2, dailyTask = 5, strengthening = 6, arenaFight = 10 };

struct DeedRule {
    int timesPerDay;
    int points;
};
// All deeds at their limits make 10 + 50 + 20 + 10 + 10 = 100 points, exactly the price of the
// last chest.
const std::map<int, DeedRule> deedRules = {
    {login, {1, 10}}, {victory, {10, 5}}, {dailyTask, {4, 5}}, {strengthening, {2, 5}}, {arenaFight, {2, 5}}};

constexpr int firstChestItem = 17030;
constexpr int chestPoints[] = {10, 30, 50, 70, 100};

struct Activity {
    /// Whoever is here has logged in today.
    std::map<int, int> times{{login, 1}};
    // Chest numbers as the client sends them, from 1.
    std::set<int> claimed;
    bool isSent = false;

    int points() const {
        int sum = 0;
        // Every deed counted needs a rule, because at() throws for a deed without one.
        for (const auto& [deed, count] : times)
            sum += count * deedRules.at(deed).points;
        return sum;
    }
};

void sendDay(Player& player) {
    auto& activity = ofToday<Activity>(player);
    activity.isSent = true;
    Value finish = Value::array();
    for (const auto& [deed, count] : activity.times)
        finish.append(Value::array({deed, count}));
    player.send(MSG_DAY_EVENT_INF, Value::object({{"finish", finish}, {"gets", Value::arrayOf(activity.claimed)}}));
}

/// After midnight the client still holds yesterday's points and chests, so it is sent the new day first.
Activity& activityOf(Player& player) {
    auto& activity = ofToday<Activity>(player);
    if (!activity.isSent)
        sendDay(player);
    return activity;
}

void countDeed(Player& player, int deed) {
    // The subscript starts a new deed at 0. Beyond the daily limit nothing is counted or sent.
    int& times = activityOf(player).times[deed];
    if (times < deedRules.at(deed).timesPerDay)
        player.send(MSG_FLUSH_DAY_EVENT, Value::object({{"finish", Value::array({deed, ++times})}}));
}

void claimChest(const Request& request) {
    auto& activity = activityOf(request.player);
    const int chest = request["idx"].toInt();
    if (chest < 1 || chest > std::ssize(chestPoints) || activity.claimed.contains(chest))
        return;
    if (activity.points() < chestPoints[chest - 1])
        return tell(request.player, "活跃度不足");
    // If the handover fails, the chest stays unclaimed and can be asked for again.
    if (!handOver(request.player, {.items = {{firstChestItem + chest - 1, 1}}}))
        return;
    activity.claimed.insert(chest);
    request.player.send(MSG_FLUSH_DAY_EVENT, Value::object({{"gets", chest}}));
}

} // namespace

void installDailyActivity(World& world) {
    world.when<LoggedIn>([](Player& player, const LoggedIn&) { sendDay(player); });
    // An arena fight counts even when lost, any other fight only when won.
    world.when<FightEnded>([](Player& player, const FightEnded& fight) {
        if (fight.kind == FightEnded::arena)
            countDeed(player, arenaFight);
        else if (fight.won)
            countDeed(player, victory);
    });
    world.when<DeedDone>([](Player& player, const DeedDone& deed) {
        if (deed.kind == DeedDone::dailyTaskDone)
            countDeed(player, dailyTask);
        else if (deed.kind == DeedDone::pieceStrengthened)
            countDeed(player, strengthening);
    });
    world.on(MSG_GET_DAY_EVENT_REWARD, claimChest);
}

} // namespace velbor::sandbox
