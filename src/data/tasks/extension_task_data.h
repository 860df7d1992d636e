#pragma once

#include "core/lifetime.h"
#include "data/tasks/task_detail.h"
#include "data/tasks/task_text.h"

namespace velbor {

class Spreadsheet;

/// One row of `cfg/task.xml`: the offer of a side task, or one of its steps.
struct ExtenTaskInfo : TaskPlace {
    int bigId = 0;
    /// The steps of one task have consecutive ids.
    int smallId = 0;
    QString name;
    /// The text, as the tracker shows it.
    Markup des;
    /// The marker that the NPC shows.
    int status = 0;
    /// The main task from which this one is offered.
    int openBigTask = 0;
    int Exp = 0;
    /// 1 on the step at which the task is handed in.
    int complete = 0;
};

/// A side task under way, and its current step.
struct SideTaskProgress {
    int bid = 0;
    int sid = 0;

    /// Reads [big id, step id].
    void init(const Value& row);
    bool operator==(const SideTaskProgress&) const = default;
};

/// The side tasks. Their steps stand in a sheet; the server only says which are offered and how far the others have
/// come, and may do so before the sheet has been read.
class ExtensionTaskData : public PerLogin<ExtensionTaskData>, public FetchedTaskDetails {
public:
    /// The sheet's offer rows, which begin each task, and its step rows.
    std::vector<ExtenTaskInfo> allAvailableInfo;
    std::vector<ExtenTaskInfo> allCurrInfo;
    /// The big ids that the player may accept.
    std::vector<int> availableTask;
    std::vector<SideTaskProgress> currTask;

    void processTaskInfo(const Spreadsheet& sheet);

    /// Replaces the server's lists: {ctake: [big id, ...], take: [[big id, step id], ...]}.
    void getInitData(const Value& data);
    /// Each takes a list of big ids.
    void addAvailableSubTask(const Value& data);
    void delAvailableSubTask(const Value& data);
    /// Takes a task on or advances it: [big id, step id].
    void flushSubTask(const Value& data);
    /// Each ends the task {id}.
    void delSubTask(const Value& data);
    void finishSubTask(const Value& data);

    /// The first such row of the sheet, or null.
    const ExtenTaskInfo* findOffer(int bigId) const;
    const ExtenTaskInfo* findStep(const SideTaskProgress& progress) const;

private:
    void markOffers(int bigId, int status) const;
    void moveStepMarker(const SideTaskProgress& reached) const;
    void takeOn(const SideTaskProgress& task);
    void endTask(int bigId);
};

} // namespace velbor
