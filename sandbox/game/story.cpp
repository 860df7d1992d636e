/*
 * Builds the story's NPCs and tasks from the catalogue and the client's task sheet, and works out
 * where a player starts in them. Steps point at NPCs and quests point at tasks, all inside the
 * maps of the world's one Story. Map elements stay put when others are added, but an NPC or task
 * must not be erased while something points at it.
 */
#include "sandbox/game/story.h"

#include "sandbox/game/world.h"

namespace velbor::sandbox {
namespace {

StoryNpc npcOf(const Value& row) {
    std::vector<int> functions;
    for (const Value& kind : row["functions"].items())
        functions.push_back(kind.toInt());
    return {row["id"].toInt(), row["map"].toInt(), row["spot"].toInt(), row["name"].toString(), row["head"].toInt(),
        functions, row["fightTeam"].toInt()};
}

Reward rewardOf(const Value& row) {
    // Experience is not read here; completeSideTasks adds it for the side tasks.
    Reward reward{.coupons = row["coupons"].toInt(), .copper = row["copper"].toInt(), .merit = row["merit"].toInt()};
    for (const Value& pair : row["items"].items())
        reward.items.push_back({pair[0].toInt(), pair[1].toInt()});
    return reward;
}

StoryTask taskOf(const Value& row, Story& story) {
    // The stage starts out as the task's own id, which is right for a main task; completeSideTasks
    // overwrites it for a side task.
    StoryTask task{row["id"].toInt(), row["name"].toString(), row["outline"].toString(), rewardOf(row["reward"]), {},
        row["id"].toInt(), row["openMap"].toInt()};
    for (const Value& step : row["steps"].items()) {
        // A step without an NPC keeps null here, while an id that is not among the NPCs throws.
        const StoryNpc* npc = step.has("npc") ? &story.npcs.at(step["npc"].toInt()) : nullptr;
        task.steps.push_back({step["id"].toInt(), npc, step["text"].toString(), step["say"].toString(),
            step["answer"].toString(), step["wins"].toInt()});
    }
    return task;
}

/// The names, NPCs, stages and experience of the side tasks stand in the client's sheet.
void completeSideTasks(Story& story) {
    // Stands for the sheet's columns from the left, so the order must match the sheet.
    enum Column { note, taskId, stepId, name, npc, text, place, marker, stage, experience };
    for (const auto& row : readSheet("task")) {
        // A row describes one step, so a task with several rows has its name, stage and experience
        // set again by each. A task that the catalogue lacks throws.
        StoryTask& task = story.sideTasks.at(row.toInt(taskId));
        task.name = row.text(name);
        task.stage = row.toInt(stage);
        task.reward.exp = row.toInt(experience);
        for (StoryStep& step : task.steps)
            if (step.id == row.toInt(stepId))
                step.npc = &story.npcs.at(row.toInt(npc));
        // The first step's text stays out of the outline; the others are joined in row order,
        // without their square brackets.
        if (row.toInt(stepId) != task.steps.front().id)
            task.outline += row.text(text).remove(u'[').remove(u']') + "。";
    }
}

} // namespace

Story::Story(World& world) {
    // NPCs must be loaded before the tasks, whose steps look them up, and the sheet comes last
    // because it fills in side tasks that already exist.
    const Value& source = world.catalogue.story;
    for (const Value& row : source["npcs"].items())
        npcs.emplace(row["id"].toInt(), npcOf(row));
    for (const Value& row : source["mainTasks"].items())
        mainTasks.emplace(row["id"].toInt(), taskOf(row, *this));
    for (const Value& row : source["sideTasks"].items())
        sideTasks.emplace(row["id"].toInt(), taskOf(row, *this));
    completeSideTasks(*this);
}

StoryProgress::StoryProgress(Player& player) {
    const Story& story = player.world.state<Story>();
    const bool isSeasoned = player.account != Account::newcomer;
    // The highest main task id is the ceiling: level 40 with a last task 30 starts at stage 30.
    // The stage must itself be a task's id, or the lookup below throws.
    stage = isSeasoned ? std::min(player.level, story.mainTasks.rbegin()->first) : 1;
    main = {&story.mainTasks.at(stage), isSeasoned ? 1 : 0};

    // A seasoned player has done all but the latest three side tasks, and is busy with the oldest of those.
    for (const auto& [id, task] : story.sideTasks)
        if (task.stage <= stage)
            side.emplace(id, Quest{&task});
    // The map is sorted by id, so the lowest go first: of 1, 2, 3, 5 and 7, the quests 3, 5 and 7
    // remain, and 3 is under way.
    while (side.size() > 3)
        side.erase(side.begin());
    if (!side.empty())
        side.begin()->second.stepIndex = 1;
}

const StoryNpc* findNpc(World& world, int id) {
    const auto& npcs = world.state<Story>().npcs;
    const auto found = npcs.find(id);
    return found == npcs.end() ? nullptr : &found->second;
}

int mainStage(Player& player) {
    return player.state<StoryProgress>().stage;
}

int lastOpenMap(Player& player) {
    // Goes by the stage and not by the current quest, which has no task once the story is over.
    return player.world.state<Story>().mainTasks.at(mainStage(player)).openMap;
}

} // namespace velbor::sandbox
