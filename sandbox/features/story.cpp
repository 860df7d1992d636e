/*
 * Moves each player's quests along as talks are answered and fights are won. A step is either a
 * talk with an NPC or a number of wins against that NPC's team; answer completes the first kind
 * and countWin the second, and both go on to advance. After the last step handIn pays the reward,
 * then opens the next main stage or removes the side quest. StoryProgress holds one main quest and
 * the side quests by task id, each pointing to a task that Story owns.
 */
#include "sandbox/game/story.h"

#include "sandbox/feature.h"

// The main and the side tasks, from their offer to their reward.
namespace velbor::sandbox {
namespace {

using namespace CProtocol;

constexpr int handInMarker = 2;
constexpr int underWayMarker = 3;
// The one answer that talk offers, and the one that answer accepts.
constexpr int closingAnswer = -1;

// Compares addresses, so it needs the stored quest itself; a copy of the main quest would pass for
// a side quest.
bool isMain(Player& player, const Quest& quest) {
    return &quest == &player.state<StoryProgress>().main;
}

/// The main task first.
std::vector<Quest*> questsOf(Player& player) {
    auto& progress = player.state<StoryProgress>();
    std::vector<Quest*> quests;
    // There is no main task once the last stage has been handed in.
    if (progress.main.task)
        quests.push_back(&progress.main);
    for (auto& [id, quest] : progress.side)
        quests.push_back(&quest);
    return quests;
}

/// The function by which this NPC takes the quest further; 0 when its next step is no talk with them.
int talkFunction(Player& player, const Quest& quest, int npc) {
    // A step that asks for wins is never a talk, even though it names an NPC.
    if (quest.step().wins > 0 || quest.step().npc->id != npc)
        return 0;
    return isMain(player, quest) ? npcFunction::mainTask : npcFunction::sideTask;
}

/// A main task also gives the experience still missing for the level that the next one needs.
Reward rewardOf(Player& player, const StoryTask& task) {
    Reward reward = task.reward;
    // The id of a main task is also the level it asks for. A player of level 12 with 300 of 1,000
    // experience gets 700 from task 12, in place of the amount the task states. A player above
    // that level gets the stated amount.
    if (task.openMap > 0 && player.level == task.id)
        reward.exp = player.expForNextLevel() - player.exp;
    return reward;
}

Value describeReward(Player& player, const StoryTask& task) {
    const Reward reward = rewardOf(player, task);
    Value shown = Value::object();
    for (const auto& [key, amount] :
        {std::pair{"tq", reward.copper}, {"zg", reward.merit}, {"lj", reward.coupons}, {"exp", reward.exp}})
        if (amount > 0)
            shown.set(key, amount);
    Value items = Value::array();
    for (const Stack& stack : reward.items)
        items.append(Value::array({player.world.catalogue.nameOf(stack.id), stack.count}));
    return shown.set("item", items);
}

Value keyed(int id, const Value& content) {
    return Value::object({{str(id), content}});
}

void sendMainStep(Player& player, const Quest& quest) {
    Value progress = Value::array();
    // Sends the steps passed so far and the current one, then the marker: at index 2 that is three
    // ids followed by 2 or 3.
    for (int index = 0; index <= quest.stepIndex; ++index)
        progress.append(quest.task->steps[index].id);
    progress.append(quest.isAtLastStep() ? handInMarker : underWayMarker);
    player.send(MSG_GET_MTASK, keyed(quest.task->id, progress));
}

void sendWinCount(Player& player, const Quest& quest) {
    // Turns the number before the closing bracket into a running count: with 2 of 5 wins, "5]"
    // becomes "(2/5)]". The text is copied first because replace changes the string it is called
    // on.
    const QString needed = str(quest.step().wins);
    const QString text = QString{quest.step().text}.replace(needed + "]", "(" + str(quest.wins) + "/" + needed + ")]");
    player.send(MSG_FLASH_TASK_DESC, keyed(quest.step().id, Value::array({text, underWayMarker})));
}

void announceMainTask(Player& player) {
    const auto& [stage, quest, side] = player.state<StoryProgress>();
    player.send(MSG_OPEN_MAPID, lastOpenMap(player));
    // An offer without steps tells a client how far a finished story has come.
    if (!quest.task)
        return player.send(MSG_CAN_GET_MTASK, keyed(stage, Value::array()));

    // The full steps go out before the progress messages below, which name steps only by their
    // ids.
    Value steps = Value::array();
    for (const StoryStep& step : quest.task->steps)
        steps.append(Value::array({step.id, step.text, Value::array({step.npc->map, step.npc->spot}), step.npc->id}));
    player.send(MSG_MTASKS_INFO, keyed(stage, Value::object({{"name", quest.task->name}, {"inf", steps}})));
    if (quest.isTaken())
        sendMainStep(player, quest);
    else
        player.send(MSG_CAN_GET_MTASK, keyed(stage, Value::array({quest.step().id})));
    if (quest.wins > 0)
        sendWinCount(player, quest);
}

void sendListsAtLogin(Player& player, const LoggedIn&) {
    Value stages = Value::array();
    for (const auto& [id, task] : player.world.state<Story>().mainTasks)
        stages.append(Value::array({id, task.name}));
    player.send(MSG_LV_MTASKS, Value::object({{"lv", player.level}, {"inf", stages}}));
    announceMainTask(player);

    Value offered = Value::array();
    Value taken = Value::array();
    // The map holds offered and taken side quests alike; isTaken alone tells them apart.
    for (const auto& [id, quest] : player.state<StoryProgress>().side)
        quest.isTaken() ? taken.append(Value::array({id, quest.step().id})) : offered.append(id);
    player.send(MSG_CAN_TAKE_SUB_TASK, Value::object({{"ctake", offered}, {"take", taken}}));
}

void offerSideTask(Player& player, const StoryTask& task) {
    // Assigning a fresh quest also resets one that was under way, which dropSideTask relies on.
    // The quest keeps the task's address, so the task must be the one stored in Story.
    player.state<StoryProgress>().side[task.id] = {&task};
    player.send(MSG_ADD_CAN_TAKE_SUB_TASK, Value::array({task.id}));
}

void beginNextStage(Player& player) {
    const Story& story = player.world.state<Story>();
    auto& progress = player.state<StoryProgress>();
    player.send(MSG_DEL_MBIG_TASK, progress.stage);
    // Cleared before looking for a successor, so that after the last stage no main task remains.
    // The stage number then stays at the last one, which announceMainTask still reports.
    progress.main = {};
    if (!story.mainTasks.contains(progress.stage + 1))
        return;
    progress.main.task = &story.mainTasks.at(++progress.stage);
    announceMainTask(player);
    // Side tasks become available with the main stage they belong to.
    for (const auto& [id, task] : story.sideTasks)
        if (task.stage == progress.stage)
            offerSideTask(player, task);
}

void handIn(Player& player, Quest& quest) {
    // Copied because a side quest is erased below, and quest must not be read after that.
    const int id = quest.task->id;
    const Reward reward = rewardOf(player, *quest.task);
    // When the reward is refused the quest stays at its last step, so it can be handed in again
    // later.
    if (!grantOrRefuse(player, reward))
        return;
    showGains(player, reward.items);
    if (isMain(player, quest))
        return beginNextStage(player);
    player.state<StoryProgress>().side.erase(id);
    player.send(MSG_FINISH_SUB_TASK, Value::object({{"id", id}}));
}

void advance(Player& player, Quest& quest) {
    if (quest.isAtLastStep())
        return handIn(player, quest);
    // Building the quest anew sets its wins back to 0 for the next step.
    quest = {quest.task, quest.stepIndex + 1};
    if (isMain(player, quest))
        sendMainStep(player, quest);
    else
        player.send(MSG_FLUSH_SUB_TASK, Value::array({quest.task->id, quest.step().id}));
}

// Several side quests may wait at one NPC, yet their function is listed once; talk then opens the
// first that fits.
void offerTalks(Player& player, const NpcOpening& opening) {
    for (const Quest* quest : questsOf(player))
        if (const int kind = talkFunction(player, *quest, opening.npc.id))
            if (std::ranges::count(opening.functions, kind) == 0)
                opening.functions.push_back(kind);
}

void talk(Player& player, const NpcFunctionChosen& choice) {
    for (const Quest* quest : questsOf(player)) {
        // talkFunction gives 0 for a quest with nothing to say here, so a chosen function of 0
        // would otherwise match exactly those.
        if (choice.function == 0 || talkFunction(player, *quest, choice.npc) != choice.function)
            continue;
        const StoryStep& step = quest->step();
        Value content = Value::object({{"ask", step.say}, {"oid", step.id},
            {"ans", Value::array().append(Value::array({step.answer, closingAnswer}))}});
        // The reward is shown when the task is offered and again when it is handed in.
        if (!quest->isTaken() || quest->isAtLastStep())
            content.set("reward", describeReward(player, *quest->task));
        return player.send(MSG_NPC_TALK, content);
    }
}

void answer(const Request& request) {
    Player& player = request.player;
    for (Quest* quest : questsOf(player)) {
        // The step's id must match, so an answer to an earlier step does nothing. A step that asks
        // for wins cannot be answered away.
        if (request["tid"] != closingAnswer || request["oid"] != quest->step().id || quest->step().wins > 0)
            continue;
        if (isMain(player, *quest) && player.level < quest->task->id)
            return tell(player, "等级不足，还不能接受这个任务。");
        // Returning at once matters, as advance may have erased the quest.
        return advance(player, *quest);
    }
}

void countWin(Player& player, const FightEnded& fight) {
    if (fight.kind != FightEnded::npc || !fight.won)
        return;
    // One win counts for every quest that waits for this team. The list was taken beforehand, so
    // advance may erase a quest or offer new ones during the loop, and the new ones do not count
    // this fight.
    for (Quest* quest : questsOf(player)) {
        if (quest->step().wins == 0 || quest->step().npc->fightTeam != fight.opponent)
            continue;
        if (++quest->wins >= quest->step().wins)
            advance(player, *quest);
        else if (isMain(player, *quest))
            sendWinCount(player, *quest);
    }
}

void dropSideTask(const Request& request) {
    const auto& side = request.player.state<StoryProgress>().side;
    const auto found = side.find(request["tid"].toInt());
    if (found == side.end() || !found->second.isTaken())
        return;
    request.player.send(MSG_DEL_SUB_TASK, Value::object({{"id", found->first}}));
    // The task belongs to Story and not to the quest, so the reference stays good while the quest
    // is overwritten.
    offerSideTask(request.player, *found->second.task);
}

void sendDetail(const Request& request, const std::map<int, StoryTask>& tasks) {
    const auto found = tasks.find(request["tid"].toInt());
    if (found == tasks.end())
        return;
    // The picture and the description come from the first step, so a task needs at least one.
    const StoryTask& task = found->second;
    request.reply(Value::object({{"tid", task.id}, {"name", task.name}, {"pic", task.steps.front().npc->head},
        {"desc", task.steps.front().say}, {"sdes", task.outline}, {"reward", describeReward(request.player, task)}}));
}

} // namespace

void installStory(World& world) {
    world.when<LoggedIn>(sendListsAtLogin);
    world.when<NpcOpening>(offerTalks);
    // Other features listen to the same event, so talk stays silent unless a quest matches the
    // choice.
    world.when<NpcFunctionChosen>(talk);
    world.when<FightEnded>(countWin);
    world.on(MSG_NPC_ANSWER, answer);
    world.on(MSG_DROP_SUB_TASK, dropSideTask);
    world.on(MSG_GET_BIG_MTASK_DETAIL,
        [](const Request& request) { sendDetail(request, request.world.state<Story>().mainTasks); });
    world.on(MSG_GET_SUB_TASK_DETAIL,
        [](const Request& request) { sendDetail(request, request.world.state<Story>().sideTasks); });
}

} // namespace velbor::sandbox
