#pragma once

#include "sandbox/game/wealth.h"

#include <map>
#include <vector>

namespace velbor::sandbox {

class World;

/// The kinds of an NPC's function buttons.
namespace npcFunction {
inline constexpr int fight = 1;
inline constexpr int chat = 2;
inline constexpr int shop = 3;
inline constexpr int tower = 4;
inline constexpr int tavern = 7;
inline constexpr int mainTask = 13;
inline constexpr int sideTask = 14;
inline constexpr int autoFight = 18;
} // namespace npcFunction

struct StoryNpc {
    int id = 0;
    int map = 0;
    int spot = 0;
    QString name;
    int head = 0;
    std::vector<int> functions;
    int fightTeam = 0;
};

/// A talk with an NPC or, when it asks for wins, fights against the NPC's team.
struct StoryStep {
    int id = 0;
    const StoryNpc* npc = nullptr;
    QString text;
    QString say;
    QString answer;
    int wins = 0;
};

/// A main or a side task. Its first step takes it on and its last hands it in.
struct StoryTask {
    int id = 0;
    QString name;
    QString outline;
    Reward reward;
    std::vector<StoryStep> steps;
    /// The main-task stage from which it is offered.
    int stage = 0;
    /// Of a main task: the last map that is open meanwhile.
    int openMap = 0;
};

/// The NPCs and tasks of the world: `world.state<Story>()`.
struct Story {
    explicit Story(World& world);

    std::map<int, StoryNpc> npcs;
    std::map<int, StoryTask> mainTasks;
    std::map<int, StoryTask> sideTasks;
};

/// Where a player stands with a task. At step 0 it is only on offer.
struct Quest {
    const StoryTask* task = nullptr;
    int stepIndex = 0;
    int wins = 0;

    const StoryStep& step() const { return task->steps.at(stepIndex); }
    bool isTaken() const { return stepIndex > 0; }
    bool isAtLastStep() const { return stepIndex + 1 == std::ssize(task->steps); }
};

/// How far a player has come: `player.state<StoryProgress>()`.
struct StoryProgress {
    explicit StoryProgress(Player& player);

    /// The latest main task. Once the story has been told, `main` has no task and this stays at the last.
    int stage = 1;
    Quest main;
    /// The side tasks on offer or under way, by id.
    std::map<int, Quest> side;
};

/// An NPC's window is about to open: put the functions that only this player is offered before the usual ones.
struct NpcOpening {
    const StoryNpc& npc;
    std::vector<int>& functions;
};

/// Null for an unknown id.
const StoryNpc* findNpc(World& world, int id);
int mainStage(Player& player);
int lastOpenMap(Player& player);

} // namespace velbor::sandbox
