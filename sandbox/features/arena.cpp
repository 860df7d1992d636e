// The arena: one ladder for all players, ten fights a day, and a reward for the rank held when a day ends.

#include "sandbox/feature.h"
#include "sandbox/game/fights.h"

#include <algorithm>
#include <ranges>

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

// Keeps the players of a world in one vector, where index plus one is the rank, and lets them
// fight for each other's places. Code that needs a player's daily counts gets them through
// standingOf, which rolls them over on a new date before handing them out. challenge checks the
// limits and calls duel, which fights, swaps places and logs, and sendInfo then reports the new
// state. The login hook reads the standing as well, so a reward that falls due at that moment is
// announced at once.
constexpr int levelNeeded = 17;
constexpr int freeFights = 10;
constexpr int mostBought = 15;
constexpr int cooldownSeconds = 300;
constexpr int opponentCount = 5;
constexpr std::size_t logLength = 8;

/// Starts in the order of the levels, with the accounts a few places short of theirs so that they can climb.
struct Ladder {
    explicit Ladder(World& world) : players(world.players()) {
        // Descending by weighted level: an invented player of level 30 scores 120, as much as a
        // real account of level 40. The sort is stable, so equal scores keep the order of the
        // world's list.
        std::ranges::stable_sort(players, std::greater{},
            [](const Player* player) { return player->level * (player->account == Account::invented ? 4 : 3); });
    }

    /// From 1. A new role joins at the foot.
    int rankOf(Player& player) {
        // The lookup may append, so iterators into players taken before a call can be invalid
        // after it. Once a role is in, its place changes through the swap in duel.
        if (std::ranges::count(players, &player) == 0)
            players.push_back(&player);
        return static_cast<int>(std::ranges::find(players, &player) - players.begin()) + 1;
    }

    /// The player and those just above; near the top, those below fill up.
    std::vector<Player*> around(Player& player) {
        // end is the rank of the last player shown. Rank 20 gives end 20 and start 14, which are
        // ranks 15 to 20; rank 2 gives end 6 and start 0, which are ranks 1 to 6. A ladder shorter
        // than six is returned whole.
        const int end = std::max(rankOf(player), std::min<int>(opponentCount + 1, players.size()));
        return {players.begin() + std::max(end - opponentCount - 1, 0), players.begin() + end};
    }

    std::vector<Player*> players;
};

int rankOf(Player& player) {
    return player.world.state<Ladder>().rankOf(player);
}

struct Standing {
    // A veteran starts with a reward waiting for the present rank; other accounts start with none
    // and get their first at a change of date.
    explicit Standing(Player& player)
        : day(player.world.now().date()), rewardRank(player.account == Account::veteran ? rankOf(player) : 0) {}

    QDate day;
    /// 0 when no reward waits.
    int rewardRank;
    int fought = 0;
    int bought = 0;
    // In world seconds. It is not reset with the day, so a cooldown runs on past midnight.
    std::int64_t readyAt = 0;
    std::deque<Value> log;
};

Standing& standingOf(Player& player) {
    auto& standing = player.state<Standing>();
    // The exchange stores today and compares the old date in one step, so the block runs once for
    // a new date, at the first access. An untaken reward is overwritten by the rank held at that
    // access, and several days away yield one reward. Below levelNeeded there is none.
    if (const QDate today = player.world.now().date(); std::exchange(standing.day, today) != today) {
        standing.fought = standing.bought = 0;
        standing.rewardRank = player.level >= levelNeeded ? rankOf(player) : 0;
    }
    return standing;
}

int cooldownOf(Player& player) {
    return static_cast<int>(std::max<std::int64_t>(standingOf(player).readyAt - player.world.seconds(), 0));
}

void sendInfo(Player& player) {
    const Standing& standing = standingOf(player);
    Value contenders = Value::array();
    for (Player* other : player.world.state<Ladder>().around(player))
        contenders.append(Value::array({other->id, other->name, other->shape, other->level, rankOf(*other)}));
    Value log = Value::array();
    for (const Value& record : standing.log)
        log.append(record);

    // Splits the fights into free and bought ones: 12 fought with 3 bought gives freeUsed 10 and
    // extra [3, 2].
    const int freeUsed = std::min(standing.fought, freeFights);
    const Value extra = Value::array({standing.bought, standing.fought - freeUsed});
    player.send(MSG_GET_COMPETE_INFO, Value::object({{"cd", Value::array({cooldownOf(player), freeUsed, extra})},
                                          {"usrs", contenders}, {"ad", log}}));
}

/// Fights, moves a winner up, and writes both logs.
std::optional<FightResult> duel(Player& attacker, Player& defender) {
    // Touches neither the daily count nor the cooldown, so describe can stage fights that cost
    // nobody an attempt; challenge does that bookkeeping itself.
    const auto result = fight(attacker, {.kind = FightEnded::arena,
                                            .opponent = defender.id,
                                            .defenders = armyOf(defender),
                                            .isShown = attacker.account != Account::invented});
    if (!result)
        return result;
    auto& ladder = attacker.world.state<Ladder>().players;
    // Both ranks are read before the swap. A winner at 12 who beats 9 takes 9 and sends the loser
    // to 12; beating someone lower, or losing, moves nobody.
    if (const int from = rankOf(attacker), to = rankOf(defender); result->won && to < from)
        std::swap(ladder[from - 1], ladder[to - 1]);

    Value record = Value::object();
    // Built after the swap, so the record holds the new ranks. Both sides get the same record,
    // with the outcome seen from the attacker: 1 for a win, 3 otherwise.
    record.set(str(result->id),
        Value::array({attacker.name, defender.name, result->won ? 1 : 3, rankOf(attacker), rankOf(defender)}));
    for (Player* side : {&attacker, &defender}) {
        auto& log = standingOf(*side).log;
        log.push_back(record);
        if (log.size() > logLength)
            log.pop_front();
    }
    return result;
}

void describe(const Request& request) {
    Player& player = request.player;
    // The veteran has been away, and three of the weakest have tried their luck meanwhile.
    if (player.account == Account::veteran && standingOf(player).log.empty()) {
        auto rivals = request.world.players();
        // Other accounts must go before the last three are taken, or real players could be made to
        // attack. A logged fight keeps this block from running again.
        std::erase_if(rivals, [](const Player* rival) { return rival->account != Account::invented; });
        for (Player* rival : rivals | std::views::reverse | std::views::take(3))
            duel(*rival, player);
    }
    sendInfo(player);
}

void challenge(const Request& request) {
    Player& player = request.player;
    Standing& standing = standingOf(player);
    Player* opponent = request.world.findPlayer(request["did"].toInt());
    // around includes the player, hence the separate test against oneself. An unknown id gives a
    // null opponent, which is not in the list and is refused here, before the dereference below.
    if (opponent == &player || std::ranges::count(request.world.state<Ladder>().around(player), opponent) == 0) {
        tell(player, "对手的排名已经变了，请重新选择。");
        return sendInfo(player);
    }
    if (standing.fought >= freeFights + standing.bought)
        return tell(player, "今日的挑战次数已经用完。");
    if (cooldownOf(player) > 0)
        return tell(player, "部队还在休整，请稍后再战。");

    // A fight without a result costs no attempt, starts no cooldown and pays nothing.
    if (const auto result = duel(player, *opponent)) {
        ++standing.fought;
        standing.readyAt = request.world.seconds() + cooldownSeconds;
        grant(player, result->won ? Reward{.copper = 5000, .merit = 500} : Reward{.copper = 2000, .merit = 200});
        sendInfo(player);
    }
}

void buyFight(const Request& request) {
    int& bought = standingOf(request.player).bought;
    // The price rises by 10 gold with each purchase of the day: 10 for the first, 150 for the
    // fifteenth.
    if (bought == mostBought)
        tell(request.player, "今日不能再购买挑战次数了。");
    else if (payOrRefuse(request.player, {.gold = (bought + 1) * 10}))
        request.reply(++bought);
}

void endCooldown(const Request& request) {
    const int seconds = cooldownOf(request.player);
    // One gold per started minute, with a full minute counting as begun: 59 seconds cost 1, 60
    // cost 2 and the full 300 cost 6. With no time left nothing is charged and the answer is still
    // 1.
    const bool isEnded = seconds == 0 || payOrRefuse(request.player, {.gold = seconds / 60 + 1});
    if (isEnded)
        standingOf(request.player).readyAt = 0;
    request.reply(isEnded ? 1 : 0);
}

void replay(const Request& request) {
    if (!replayFight(request.player, request["fid"].toInt()))
        tell(request.player, "这份战报已经过期。");
}

void listLadder(const Request& request) {
    Value rows = Value::array();
    // Rows follow the vector, so the first row is rank 1.
    for (const Player* player : request.world.state<Ladder>().players)
        rows.append(Value::array({player->name, player->level, player->rank}));
    request.reply(rows);
}

/// The ladder is too short for the bands beyond the fiftieth place.
int meritFor(int rank) {
    // The bands join without a rise: rank 3 gives 70000, rank 4 65000, rank 10 56000 and rank 11
    // 55000.
    return rank <= 3 ? 100000 - 10000 * rank : rank <= 10 ? 71000 - 1500 * rank : 59950 - 450 * rank;
}

void takeReward(const Request& request) {
    // Cleared before the grant, so a repeated request finds 0 and is answered with 0. Rank 1
    // brings 90000 merit and 270000 copper.
    const int rank = std::exchange(standingOf(request.player).rewardRank, 0);
    if (rank > 0)
        grant(request.player, {.copper = 3 * meritFor(rank), .merit = meritFor(rank)});
    request.reply(rank > 0 ? 1 : 0);
}

} // namespace

void installArena(World& world) {
    world.on(MSG_GET_COMPETE_INFO, describe);
    world.on(MSG_FIGHT_PVE_EX_START, challenge);
    world.on(MSG_BUY_COMPETE_FIGHT, buyFight);
    world.on(MSG_SPEED_COMPETE_CD_TIME, endCooldown);
    world.on(MSG_GET_FIGHT_RECORD, replay);
    world.on(MSG_GET_COMPETE_RANK, listLadder);
    world.on(MSG_TAKE_COMPETE_REWARD, takeReward);
    world.when<LoginRecord>([](Player& player, const LoginRecord& login) {
        if (const int rank = standingOf(player).rewardRank; rank > 0)
            login.record.set("cidx", rank);
    });
}

} // namespace velbor::sandbox
