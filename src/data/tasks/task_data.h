#pragma once

#include "core/lifetime.h"
#include "data/tasks/task_detail.h"
#include "data/tasks/task_text.h"

namespace velbor {

/// One step of a main task.
struct TaskDescription : TaskPlace {
    int id = 0;
    /// The text as first received.
    QString oriDes;
    /// The latest text, as the tracker shows it.
    Markup des;

    /// Reads [step id, text, [map, place], NPC id].
    void init(const Value& row);
    void setText(const QString& text);
};

/// A main task: a chain of steps. Its id is also the role level that it needs.
struct BigTask {
    int id = 0;
    /// Its name.
    QString des;
    std::vector<TaskDescription> taskDes;
};

/// Where the player stands with a main task.
struct TaskStatus {
    int BigTaskId = 0;
    /// The steps that offer an acceptable task; the current step alone of an accepted one.
    std::vector<int> TaskDesId;
    /// The marker that those steps show.
    int status = 0;
};

/// A stage of the story. The tracker shows its text while no main task is accepted.
struct TaskStage {
    int bigTaskId = 0;
    QString text;

    /// Reads [big task id, text].
    void init(const Value& row);
};

/// The main tasks. A task is described, becomes acceptable, is accepted, advances step by step and is finished; the
/// NPCs' markers and the tracker follow each change.
class TaskData : public PerLogin<TaskData>, public FetchedTaskDetails {
public:
    std::vector<BigTask> BigTasks;
    std::vector<TaskStatus> Availables;
    std::vector<TaskStatus> CurrTasks;
    std::vector<TaskStage> TaskLevelInfo;
    int TaskLevel = 0;
    int TaskLevelCount = 0;
    /// The index of the current stage; see `currentStage`.
    int CurrLevel = 0;
    /// How far the story has come: the task that the server last named as acceptable or accepted.
    int currBigTaskId = 0;
    /// The NPC of the walk link that the player followed last.
    int CurrNpcId = 0;

    /// Adds descriptions: {big id: {name, inf: [step, ...]}}.
    void ProcessTaskData(const Value& data);
    /// Adds acceptable tasks: {big id: [step id, ...]}.
    void getAvailable(const Value& data);
    /// Accepts or advances tasks: {big id: [steps left behind ..., current step, its state]}.
    void getCurrent(const Value& data);
    /// Rewrites steps: {step id: [text, state]}.
    void flashTaskDesc(const Value& data);
    /// Ends a finished task.
    void deleteTask(int id);
    /// Replaces the stages: {lv, inf: [stage, ...]}.
    void getLevelTasks(const Value& data);

    // Each of these gives nothing for what the server has not described.
    std::optional<QString> getTaskName(int bigID) const;
    std::optional<Markup> getDetailDes(int bigID, int smallID) const;
    const TaskDescription* getDetailDesObj(int bigID, int smallID) const;
    std::vector<TaskDescription> getAllDetails(int bigID) const;
    const TaskStage* currentStage() const;

private:
    void accept(const TaskStatus& task);
    void setStage(int bigID);
    TaskDescription* findStep(int stepID);
    void markSteps(int bigID, const std::vector<int>& steps, int status) const;
    /// Takes the task off the list and its markers off the map; false when the list lacks it.
    bool withdraw(std::vector<TaskStatus>& tasks, int bigID);
};

} // namespace velbor
