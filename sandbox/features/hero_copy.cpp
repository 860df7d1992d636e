// The hero copies: an attempt is a run through one hero's six levels, and lasts until it is won or abandoned.

#include "sandbox/feature.h"
#include "sandbox/game/fights.h"
#include "sandbox/game/purchases.h"

#include <array>

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

// Runs the attempts at the hero copies, in which a player beats six levels in order to open the
// next hero. A request passes through mayFight, which explains a refusal, and then continues the
// current run or begins one at the cost of a free attempt or a book. Both ways end in fightLevel,
// which fights and moves the player on after a win. Progress holds the run and the day's counters,
// and is read through progressOf so that the counters belong to today.
constexpr int lastLevel = 6;
constexpr int attemptsOfEachKind = 2;
constexpr int heroCopyType = 1;

// levelNeeded is both the player level that opens the campaign and the base of its troop levels.
// The prize is an item id, given for the last level.
struct Campaign {
    int levelNeeded;
    int background;
    int prize;
    /// The troop kind that leads each level; the last is the hero.
    std::array<int, lastLevel> leaders;
};

// The position is the hero's number minus one, so a new campaign belongs at the end; inserting one
// would shift the progress players have made.
constexpr std::array<Campaign, 8> campaigns{{
    {19, 2, 17031, {34, 36, 37, 32, 42, 33}},
    {30, 4, 17041, {42, 36, 21, 37, 23, 38}},
    {40, 6, 17032, {22, 43, 35, 40, 24, 21}},
    {45, 7, 17042, {22, 42, 23, 28, 41, 20}},
    {50, 10, 17033, {32, 22, 39, 25, 23, 27}},
    {55, 9, 17043, {35, 43, 25, 28, 40, 39}},
    {60, 11, 17035, {22, 24, 28, 29, 44, 30}},
    {65, 12, 17045, {40, 41, 24, 29, 44, 45}},
}};
constexpr int lastHero = campaigns.size();

// The level is the next one to fight, and is 1 whenever no run is on. The value of reached can
// grow to 9, one past the last hero, once all eight are beaten.
struct Progress {
    explicit Progress(Player& player) {
        // A veteran starts in the middle of a run, at level 3 of hero 5, with heroes 1 to 5 open.
        if (player.account == Account::veteran) {
            reached = hero = 5;
            level = 3;
            isRunning = true;
        }
    }

    int reached = 1;
    int hero = 1;
    int level = 1;
    bool isRunning = false;

    QDate day;
    int freeUsed = 0;
    int itemsUsed = 0;

    bool hasAttemptLeft() const { return freeUsed < attemptsOfEachKind || itemsUsed < attemptsOfEachKind; }
    Value attempts() const { return Value::array({freeUsed, itemsUsed}); }
};

Progress& progressOf(Player& player) {
    auto& progress = player.state<Progress>();
    // The exchange stores today and returns the day of the last access, so the counters reset on
    // the first access of a new day. The run itself carries over midnight.
    if (const QDate today = player.world.now().date(); std::exchange(progress.day, today) != today)
        progress.freeUsed = progress.itemsUsed = 0;
    return progress;
}

/// Also lets the client ask for another level, so it follows every refusal.
void pushProgress(Player& player) {
    const Progress& progress = progressOf(player);
    player.send(MSG_FLUSH_HERO_FB_INF,
        Value::object({{"inf", Value::array({progress.hero, progress.level})}, {"val", Value::array()}}));
}

// Hero 5 at level 3 gives troop level 50 + 3 / 2 = 51, leader 39 and 2 + 5 / 3 = 3 escorts of
// kinds 32, 22 and 39. The spoils are 40 * 51 * 3 = 6120 copper and 4 * 51 = 204 experience.
Encounter encounterOf(const Catalogue& catalogue, int hero, int level) {
    const Campaign& campaign = campaigns[hero - 1];
    const int troopLevel = campaign.levelNeeded + level / 2;
    std::vector<Troop> troops{{campaign.leaders[level - 1], level == lastLevel ? 4 : 2, troopLevel}};
    // The remainder keeps escorts to the leaders of this level and the ones before it; level 1 has
    // only its own leader's kind.
    for (int escort = 0; escort < 2 + hero / 3; ++escort)
        troops.push_back({campaign.leaders[escort % level], 1, troopLevel});

    Spoils spoils{.copper = 40 * troopLevel * level, .exp = 4 * troopLevel};
    if (level == lastLevel)
        spoils.items = {campaign.prize};
    return {.kind = FightEnded::heroCopy,
        .defenders = enemyArmy(catalogue, troops, 70),
        .background = campaign.background,
        .spoils = spoils};
}

void fightLevel(Player& player) {
    Progress& progress = progressOf(player);
    const auto result = fight(player, encounterOf(player.world.catalogue, progress.hero, progress.level));
    // The result may be empty. Then, as after a defeat, the level stays and the run goes on.
    if (result && result->won)
        ++progress.level;
    // Sent before the run is closed below, so after the sixth win the client receives level 7 of
    // the same hero, not level 1 of the next.
    pushProgress(player);
    player.send(MSG_FLUSH_HERO_FB_TIMES, progress.attempts());

    if (progress.level > lastLevel) {
        // Beating an earlier hero again must not lower reached, hence the maximum. After hero 8
        // the current hero stays 8.
        progress.reached = std::max(progress.reached, progress.hero + 1);
        progress.hero = std::min(progress.hero + 1, lastHero);
        progress.level = 1;
        progress.isRunning = false;
    }
}

// The caller picks the counter, free or paid. It rises before the fight, so the attempt is used
// whatever the outcome, and further levels of the run cost nothing.
void beginRun(Player& player, int hero, int Progress::*attemptsUsed) {
    Progress& progress = progressOf(player);
    ++(progress.*attemptsUsed);
    progress.hero = hero;
    progress.isRunning = true;
    fightLevel(player);
}

/// Why the player may not fight that level; "" when nothing is in the way.
QString obstacle(Player& player, int hero, int level) {
    const Progress& progress = progressOf(player);
    // This test must come first, because hero is used below as an index into campaigns. The
    // minimum covers a reached of 9.
    if (hero < 1 || hero > std::min(progress.reached, lastHero))
        return "这位头目还没有现身。";
    if (progress.isRunning && hero != progress.hero)
        return "请先完成或放弃正在进行的挑战。";
    // Outside a run the level is 1, so a run can begin only there.
    if (level != progress.level)
        return "请按顺序挑战关卡。";
    if (const int needed = campaigns[hero - 1].levelNeeded; player.level < needed)
        return "角色达到" + str(needed) + "级才能挑战。";
    // Attempts matter only for a new run; one already begun may be finished with none left.
    if (!progress.isRunning && !progress.hasAttemptLeft())
        return "今日的挑战次数已经用完。";
    return player.formation().empty() ? noFormation : "";
}

bool mayFight(Player& player, int hero, int level) {
    const QString reason = obstacle(player, hero, level);
    if (!reason.isEmpty()) {
        tell(player, reason);
        pushProgress(player);
    }
    return reason.isEmpty();
}

void describe(const Request& request) {
    const Progress& progress = progressOf(request.player);
    request.reply(Value::object(
        {{"inf", Value::array({progress.reached, progress.hero, progress.level})}, {"times", progress.attempts()}}));
    // With no attempt left the client lets no hero be chosen: the push takes it back into the last run.
    if (progress.isRunning && !progress.hasAttemptLeft())
        pushProgress(request.player);
}

void challenge(const Request& request) {
    Player& player = request.player;
    const int hero = request["id"].toInt();
    if (!mayFight(player, hero, request["idx"].toInt()))
        return;
    // A running attempt is already paid for. Otherwise free attempts go first, and a book is
    // offered once they are used up.
    if (const Progress& progress = progressOf(player); progress.isRunning)
        fightLevel(player);
    else if (progress.freeUsed < attemptsOfEachKind)
        beginRun(player, hero, &Progress::freeUsed);
    else
        player.send(MSG_FB_NEED_ITEM, bookOffer(player, book::heroCopy, {hero, heroCopyType}));
}

void challengeWithBook(const Request& request) {
    Player& player = request.player;
    const int hero = request["id"].toInt();
    // During a run a book would buy nothing, so the request is dropped before one is spent.
    if (request["type"].toInt() != heroCopyType || progressOf(player).isRunning)
        return;
    // The book is spent last, after every obstacle is ruled out.
    if (mayFight(player, hero, 1) && spendBook(player, book::heroCopy))
        beginRun(player, hero, &Progress::itemsUsed);
}

// The used attempt is not given back, but the hero and everything reached remain.
void abandon(const Request& request) {
    Progress& progress = progressOf(request.player);
    progress.level = 1;
    progress.isRunning = false;
    pushProgress(request.player);
}

} // namespace

void installHeroCopy(World& world) {
    world.on(MSG_GET_HERO_FB_ENEMY, describe);
    world.on(MSG_START_HERO_FB_FIGHT, challenge);
    world.on(MSG_USE_FB_ITEM, challengeWithBook);
    world.on(MSG_STOP_HERO_FB, abandon);
}

} // namespace velbor::sandbox
