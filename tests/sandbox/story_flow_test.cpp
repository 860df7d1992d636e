/*
 * Plays the story from a newly created character until neither a main nor a side task is left,
 * through the requests a client would send. The loop picks the open step, playStep carries it out,
 * and the StoryProgress held by reference shows where the server has moved on to. At the end the
 * logged finish messages are counted against the story's task lists.
 */
#include "net/message_ids.h"
#include "sandbox/game/events.h"
#include "sandbox/game/story.h"
#include "sandbox/sandbox.h"
#include "tests/support/testing.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

void playStep(Sandbox& sandbox, Player& player, const StoryStep& step, int function) {
    ASSERT_LE(step.npc->map, lastOpenMap(player)) << step.id;
    // Fights are not played out here; the event that reports a won one is raised directly, once
    // per required win.
    for (int win = 0; win < step.wins; ++win)
        player.world.raise(player, FightEnded{.won = true, .opponent = step.npc->fightTeam});
    if (step.wins > 0)
        return;
    // The client would walk there over the world map; the server only checks where the player stands.
    player.map = step.npc->map;
    sandbox.request(player, MSG_NET_AIM, Value::object({{"id", step.npc->map}, {"pos", step.npc->spot}}));
    ASSERT_THAT(sandbox.sent(MSG_NET_OPEN_NPC).back()[0][3].items(), ::testing::Contains(Value{function})) << step.id;
    sandbox.request(player, MSG_HIT_NPC, Value::object({{"nid", step.npc->id}, {"nt", function}}));
    const Value talk = sandbox.sent(MSG_NPC_TALK).back();
    // The answer has to name the talk just opened, so both ids come from the latest MSG_NPC_TALK.
    sandbox.request(player, MSG_NPC_ANSWER, Value::object({{"tid", talk["ans"][0][1]}, {"oid", talk["oid"]}}));
}

TEST(StoryFlow, NewRoleCanPlayEveryTaskToTheEnd) {
    Sandbox sandbox;
    Player& player = sandbox.enter(Account::newcomer);
    sandbox.request(player, GUserCfg::MSG_CHARACTER_CREAT, Value::object({{"username", "新兵"}, {"shape", 1}}));
    player.bag.capacity = 200;
    auto& progress = player.state<StoryProgress>();
    // The bound of 500 turns ends the loop if a step never completes.
    for (int turn = 0; turn < 500 && (progress.main.task || !progress.side.empty()); ++turn) {
        if (progress.side.empty())
            playStep(sandbox, player, progress.main.step(), npcFunction::mainTask);
        else
            playStep(sandbox, player, progress.side.begin()->second.step(), npcFunction::sideTask);
        // A failed ASSERT inside playStep leaves that function alone, so the loop has to stop
        // itself here.
        ASSERT_FALSE(HasFatalFailure());
    }
    const Story& story = player.world.state<Story>();
    EXPECT_EQ(sandbox.sent(MSG_DEL_MBIG_TASK).size(), story.mainTasks.size());
    EXPECT_EQ(sandbox.sent(MSG_FINISH_SUB_TASK).size(), story.sideTasks.size());
}

} // namespace
} // namespace velbor::sandbox
