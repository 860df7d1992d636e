/*
 * Applies the server's task messages to the login's lists of main tasks, then brings the NPC
 * markers, the tracker and the story stage into line. Descriptions have to arrive before the
 * statuses that name their steps, because a step without a description has no place to mark. An
 * accepted task moves from the acceptable list to the current one, and a finished one loses both
 * its status and its description. Pointers handed out by the lookups point into the vectors, so
 * they hold only until that list changes.
 */
#include "data/tasks/task_data.h"

#include "contracts/map.h"
#include "contracts/tasks.h"
#include "core/text.h"
#include "data/map/map_data.h"
#include "data/records.h"
#include "data/tasks/task_display.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr int currentTasksPage = 0;

} // namespace

void TaskDescription::init(const Value& row) {
    id = row[0].toInt();
    oriDes = row[1].toString();
    mapIndex = row[2][0].toInt();
    posIndex = row[2][1].toInt();
    npcId = row[3].toInt();
    // This comes last because the markup embeds the place read above: map 3, place 7 and NPC 42
    // give the link "3,7,42".
    setText(oriDes);
}

void TaskDescription::setText(const QString& text) {
    // The count has to go in first: it is found by its closing bracket, which the markup replaces
    // with tags.
    des = stepMarkup(withCountDisplay(text), *this);
}

void TaskStage::init(const Value& row) {
    bigTaskId = row[0].toInt();
    text = row[1].toString();
}

void TaskData::ProcessTaskData(const Value& data) {
    // Entries are appended without a search for the same id, so a task described twice has two
    // entries.
    for (const auto& [id, task] : data.members())
        BigTasks.push_back({toInt(id), task["name"].toString(), recordsOf<TaskDescription>(task["inf"])});
}

void TaskData::getAvailable(const Value& data) {
    for (const auto& [id, steps] : data.members()) {
        const TaskStatus task{toInt(id), intsOf(steps), TaskMarker::acceptable};
        Availables.push_back(task);
        markSteps(task.BigTaskId, task.TaskDesId, task.status);
        setStage(task.BigTaskId);
        currBigTaskId = task.BigTaskId;
    }
    // Sent once, after the loop, with the last task of the message; an empty message sends the id
    // held before.
    tell(ModuleDictionary::MAINUI, &ITaskTracker::updateTaskId, currBigTaskId);
    tell(ModuleDictionary::MAPLOADER, &IMapNpcs::freshMap, MapData::get().currentMapID);
    TaskDisplay::redrawTracker();
}

void TaskData::getCurrent(const Value& data) {
    for (const auto& [id, progress] : data.members()) {
        const std::vector<int> numbers = intsOf(progress);
        // Without two numbers there is no step and state to read, and the iterator below would lie
        // before the beginning.
        if (numbers.size() < 2)
            continue;
        // For [4, 5, 6, 2] this points at 6: steps 4 and 5 are left behind, 6 is current and 2 is
        // its state.
        const auto currentStep = numbers.end() - 2;
        const TaskStatus task{toInt(id), {*currentStep}, numbers.back()};
        currBigTaskId = task.BigTaskId;
        // A task already held is overwritten in place and only advances; one not yet held goes
        // through the whole acceptance, animation included.
        if (TaskStatus* held = findBy(CurrTasks, &TaskStatus::BigTaskId, task.BigTaskId)) {
            *held = task;
            markSteps(task.BigTaskId, {numbers.begin(), currentStep}, TaskMarker::none);
        } else {
            accept(task);
        }
        // Marking follows the clearing in both branches, so a current step that shares its NPC
        // with an old or offered step keeps its marker.
        markSteps(task.BigTaskId, task.TaskDesId, task.status);
    }
    TaskDisplay::redrawTracker();
}

void TaskData::flashTaskDesc(const Value& data) {
    for (const auto& [id, change] : data.members()) {
        const int stepID = toInt(id);
        if (TaskDescription* step = findStep(stepID))
            step->setText(change[0].toString());
        // Independent of the text: a step without a description can still change the state of the
        // accepted task that stands at it.
        for (auto& task : CurrTasks)
            if (std::ranges::count(task.TaskDesId, stepID) > 0)
                task.status = change[1].toInt();
    }
    TaskDisplay::redrawTracker();
}

void TaskData::deleteTask(int id) {
    // The markers go before the description does, since clearing them looks up each step's place
    // in BigTasks.
    withdraw(CurrTasks, id);
    takeBy(BigTasks, &BigTask::id, id);
    TaskDisplay::celebrateFinished();
    TaskDisplay::redrawTracker();
}

void TaskData::getLevelTasks(const Value& data) {
    TaskLevel = data["lv"].toInt();
    TaskLevelInfo = recordsOf<TaskStage>(data["inf"]);
    TaskLevelCount = static_cast<int>(TaskLevelInfo.size());
    // The old index belonged to the replaced list; the first stage holds until a task message
    // picks another.
    CurrLevel = 0;
}

std::optional<QString> TaskData::getTaskName(int bigID) const {
    const BigTask* task = findBy(BigTasks, &BigTask::id, bigID);
    return task ? std::optional{task->des} : std::nullopt;
}

std::optional<Markup> TaskData::getDetailDes(int bigID, int smallID) const {
    const TaskDescription* step = getDetailDesObj(bigID, smallID);
    return step ? std::optional{step->des} : std::nullopt;
}

const TaskDescription* TaskData::getDetailDesObj(int bigID, int smallID) const {
    // The server may describe one task twice, with other steps the second time.
    for (const auto& task : BigTasks)
        if (task.id == bigID)
            if (const TaskDescription* step = findBy(task.taskDes, &TaskDescription::id, smallID))
                return step;
    return nullptr;
}

std::vector<TaskDescription> TaskData::getAllDetails(int bigID) const {
    const BigTask* task = findBy(BigTasks, &BigTask::id, bigID);
    return task ? task->taskDes : std::vector<TaskDescription>{};
}

const TaskStage* TaskData::currentStage() const {
    // An empty list gives null even at index 0.
    return CurrLevel >= 0 && CurrLevel < std::ssize(TaskLevelInfo) ? &TaskLevelInfo[CurrLevel] : nullptr;
}

void TaskData::accept(const TaskStatus& task) {
    CurrTasks.push_back(task);
    setStage(task.BigTaskId);
    // The page changes only when the task had been on the acceptable list; one that arrives
    // already accepted leaves it alone.
    if (withdraw(Availables, task.BigTaskId))
        tell(ModuleDictionary::MAINUI, &ITask::changeTaskField, currentTasksPage);
    TaskDisplay::celebrateAccepted();
}

void TaskData::setStage(int bigID) {
    // The distance from the start of the list is the index, so the third stage gives 2. A task
    // without a stage leaves the current one standing.
    if (const TaskStage* stage = findBy(TaskLevelInfo, &TaskStage::bigTaskId, bigID))
        CurrLevel = static_cast<int>(stage - TaskLevelInfo.data());
}

TaskDescription* TaskData::findStep(int stepID) {
    // The message names a step without its task, so all tasks are searched and the first match
    // wins.
    for (auto& task : BigTasks)
        if (TaskDescription* step = findBy(task.taskDes, &TaskDescription::id, stepID))
            return step;
    return nullptr;
}

void TaskData::markSteps(int bigID, const std::vector<int>& steps, int status) const {
    for (const int stepID : steps)
        if (const TaskDescription* step = getDetailDesObj(bigID, stepID))
            TaskDisplay::mark(*step, status, TaskDisplay::Source::mainTask);
}

bool TaskData::withdraw(std::vector<TaskStatus>& tasks, int bigID) {
    // The entry is taken out whole, because its step ids are still needed to clear the markers.
    const auto task = takeBy(tasks, &TaskStatus::BigTaskId, bigID);
    if (task)
        markSteps(bigID, task->TaskDesId, TaskMarker::none);
    return task.has_value();
}

} // namespace velbor
