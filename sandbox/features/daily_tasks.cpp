// The daily task: beat a foe of the story so many times. A few a day are free, and books give more.

#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"
#include "sandbox/game/rewards.h"
#include "sandbox/game/story.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

/// Of the six types, the client shows only the first.
constexpr int taskType = 1;
// Caps the attempts allowed, books included, and not the attempts used.
constexpr int mostPerDay = 15;
constexpr int firstFoe = 304;
constexpr int prizeItems[] = {13000, 14050, 13100, 16000};

struct Allowance {
    int allowed = 5;
    int used = 0;
    int freeRefreshes = 1;
};

/// Those whom the story has already sent the player against, so that all of them can be reached.
std::vector<const StoryNpc*> knownFoes(Player& player) {
    // The first foe is in the list from the start, so the list is never empty and the remainder
    // taken by its size below is defined. The others follow in story order, each once, from stages
    // before the player's own that ask for wins.
    std::vector foes{findNpc(player.world, firstFoe)};
    for (const auto& [stage, task] : player.world.state<Story>().mainTasks)
        for (const StoryStep& step : task.steps)
            if (stage < mainStage(player) && step.wins > 0 && std::ranges::count(foes, step.npc) == 0)
                foes.push_back(step.npc);
    return foes;
}

// Goes from offered to underWay to done, and is then replaced by an errand with the next id.
// Dropping it leads back from underWay to offered.
struct Errand {
    enum Status { offered = 1, underWay, done };

    // The id alone settles the wins and the prize, and with the list of known foes also the foe.
    // For id 5, level 10 and four known foes: 1 + 4 % 3 = 2 wins, foe index 4 % 4 = 0, 2000
    // copper, 200 merit and two of prizeItems[5 % 4], which is 14050. The reward is fixed here, so
    // a level gained later does not raise it.
    explicit Errand(Player& player, int id = 1) : id(id), winsNeeded(1 + (id - 1) % 3) {
        const auto foes = knownFoes(player);
        foe = foes[(id - 1) % foes.size()];
        reward = {.copper = 100 * player.level * winsNeeded,
            .merit = 10 * player.level * winsNeeded,
            .items = {{prizeItems[id % std::size(prizeItems)], winsNeeded}}};
    }

    int id;
    int winsNeeded;
    int wins = 0;
    Status status = offered;
    const StoryNpc* foe = nullptr;
    Reward reward;
};

Value rowOf(Player& player) {
    const Errand& errand = player.state<Errand>();
    const StoryNpc& foe = *errand.foe;
    // Relies on the constructor, which puts exactly one stack into each reward.
    const Stack prize = errand.reward.items.front();
    const QString story = "侦察员来报：" + foe.name + "又出来骚扰乡亲了。请你带队前去清剿，保一方平安。";
    const QString goal = QString{"击败[%1] (%2/%3)"}.arg(foe.name).arg(errand.wins).arg(errand.winsNeeded);
    const Value items = Value::array().append(Value::array({player.world.catalogue.nameOf(prize.id), prize.count}));
    const Value reward = Value::object({{"tq", errand.reward.copper}, {"zg", errand.reward.merit}, {"item", items}});
    return Value::array(
        {taskType, story, goal, int{errand.status}, errand.id, reward, Value::array({foe.map, foe.spot}), foe.id});
}

void sendTask(Player& player) {
    player.send(MSG_FLUSH_A_DAY_TASK, rowOf(player));
}

void pushAllowance(Player& player) {
    const auto& allowance = ofToday<Allowance>(player);
    player.push(Attribute::dailyTaskTimes, "times", Value::array({allowance.allowed, allowance.used}));
}

void listTasks(const Request& request) {
    request.reply(Value::array().append(rowOf(request.player)));
    // The client refuses by the counts that it was last told, which midnight may have renewed.
    pushAllowance(request.player);
}

void offerNext(Player& player) {
    Errand& errand = player.state<Errand>();
    // The new errand is built from the old id before it replaces the old one, wins and status
    // included.
    errand = Errand{player, errand.id + 1};
    sendTask(player);
}

/// The player's task, if the request means it and it is at that status.
Errand* errandAt(const Request& request, Errand::Status status) {
    Errand& errand = request.player.state<Errand>();
    // A request without a task id means the current task; one with an outdated id is ignored.
    const bool isMeant = request["type"] == taskType && (!request["tid"].isPresent() || request["tid"] == errand.id);
    return isMeant && errand.status == status ? &errand : nullptr;
}

void acceptTask(const Request& request) {
    Errand* errand = errandAt(request, Errand::offered);
    auto& allowance = ofToday<Allowance>(request.player);
    if (!errand)
        return;
    if (allowance.used >= allowance.allowed)
        return tell(request.player, "今日的任务次数已用完");
    // The attempt is spent on acceptance, not on completion. Dropping the task does not give it
    // back, so accepting it again costs another.
    ++allowance.used;
    errand->status = Errand::underWay;
    request.reply(Value::array({taskType, errand->id, int{errand->status}}));
    pushAllowance(request.player);
}

void dropTask(const Request& request) {
    if (Errand* errand = errandAt(request, Errand::underWay)) {
        // The same errand is offered again with its id, foe and reward; only the wins are lost.
        errand->status = Errand::offered;
        errand->wins = 0;
        sendTask(request.player);
    }
}

void countWin(Player& player, const FightEnded& fight) {
    if (!fight.won || fight.kind != FightEnded::npc)
        return;
    Errand& errand = player.state<Errand>();
    // Fights are matched by the foe's team, so a win over another foe does not count.
    if (errand.status != Errand::underWay || fight.opponent != errand.foe->fightTeam)
        return;
    // Equality is enough: once done, the errand fails the status check above, and further wins are
    // not counted.
    if (++errand.wins == errand.winsNeeded)
        errand.status = Errand::done;
    sendTask(player);
}

void payReward(const Request& request) {
    const Errand* errand = errandAt(request, Errand::done);
    // When the handover fails, the errand stays done and the reward can be asked for again.
    if (!errand || !handOver(request.player, errand->reward))
        return;
    // This deed feeds the daily activity points, so it is raised only once the reward is handed
    // over.
    request.world.raise(request.player, DeedDone{DeedDone::dailyTaskDone});
    offerNext(request.player);
}

void refreshTask(const Request& request) {
    if (!errandAt(request, Errand::offered))
        return;
    int& freeRefreshes = ofToday<Allowance>(request.player).freeRefreshes;
    // With the free refresh gone, the client gets an offer for the book, and the task stays as it
    // is until refreshByBook.
    if (freeRefreshes == 0)
        return request.player.send(
            MSG_DAY_TASK_FLUSH_NEED_ITEM, bookOffer(request.player, book::dailyRefresh, {taskType}));
    --freeRefreshes;
    offerNext(request.player);
}

void refreshByBook(const Request& request) {
    // The order matters: a book is spent only if there is an offered task to replace.
    if (errandAt(request, Errand::offered) && spendBook(request.player, book::dailyRefresh))
        offerNext(request.player);
}

void addAttempt(const Request& request) {
    auto& allowance = ofToday<Allowance>(request.player);
    // Checked before the book is spent, so that none is lost at the limit.
    if (allowance.allowed >= mostPerDay)
        return tell(request.player, "今日的任务次数已达上限");
    if (!spendBook(request.player, book::extraDailyTask))
        return;
    ++allowance.allowed;
    pushAllowance(request.player);
}

} // namespace

void installDailyTasks(World& world) {
    world.when<MainScreenReady>([](Player& player, const MainScreenReady&) { pushAllowance(player); });
    world.when<FightEnded>(countWin);
    world.on(MSG_DAY_TASK_INFO, listTasks);
    world.on(MSG_ACCEPT_A_DAY_TASK, acceptTask);
    world.on(MSG_DROP_DAY_TASK, dropTask);
    world.on(MSG_ACCEPT_DAY_TASK_REWARD, payReward);
    world.on(MSG_FLUSH_DAY_TYPE_TASK, refreshTask);
    world.on(MSG_USE_DAY_TASK_FLUSH_ITEM, refreshByBook);
    world.on(MSG_GET_DAY_TASK_ITEM,
        [](const Request& request) { request.reply(bookOffer(request.player, book::extraDailyTask)); });
    world.on(MSG_USE_DAY_TASK_ITEM, addAttempt);
}

} // namespace velbor::sandbox
