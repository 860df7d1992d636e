/*
 * Builds the tracker's texts from the shared task data and keeps no state of its own. Offers are
 * written into two parallel lists, one with the steps and one with the level notes, from which the
 * caller picks. Tasks in hand come back as finished markup.
 */
#include "screens/main/tasks/task_lists.h"

#include "core/text.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/task_data.h"
#include "shell/bundle.h"
#include "stage/theme.h"

namespace velbor {
namespace {

constexpr Rgb finishedColour = 0x00FF00;
constexpr Rgb lockedColour = 0xFF0000;

/// The tracker's own texts are markup.
Markup text(int number) {
    return Markup::trusted(Bundle{"systemtools"}("Ttaskmainuicom" + str(number)));
}

Markup nameLine(int head, const QString& name) {
    return text(head) + name + "\n";
}

/// A step's description, set in by two blanks under its task's name.
Markup stepLine(const Markup& step) {
    return "  " + step + "\n";
}

// The last entry of `TaskDesId` marks the step to do now. With steps 1, 2 and 3 and the entries
// {1, 2}, step 1 is dropped and step 2 is written. With {1} alone just the name appears. The loop
// holds the steps in a variable of its own, so that the view over them stays valid.
Markup mainTaskInHand(const TaskStatus& task) {
    const auto& tasks = TaskData::get();
    Markup lines;
    if (const auto name = tasks.getTaskName(task.BigTaskId))
        lines += nameLine(16, *name);
    // A task's first step is its offer, which has been taken up.
    for (const auto steps = tasks.getAllDetails(task.BigTaskId); const auto& step : steps | std::views::drop(1))
        if (!task.TaskDesId.empty() && step.id == task.TaskDesId.back())
            lines += stepLine(step.des);
    return lines;
}

// An unfinished step shows its description. A finished one becomes a link built from its walk
// target, which the tracker's text area hands to `handleTextLink`.
Markup sideTaskInHand(const ExtenTaskInfo& step) {
    if (step.complete == 0)
        return nameLine(7, step.name) + stepLine(step.des);
    return (text(8) + step.name + text(9)).linked(step.walkLink()).coloured(finishedColour).underlined() + "\n";
}

} // namespace

// The name goes into both lists before the step is looked up, so a false result can still leave
// lines behind. Those appear once a later offer sets the page.
bool listMainOffer(TaskOffers& offers, const TaskStatus& task) {
    const auto& tasks = TaskData::get();
    if (const auto name = tasks.getTaskName(task.BigTaskId)) {
        // The task's number doubles as the level it needs, the same reading that
        // `weighLevelAgainst` relies on.
        const Markup levelNote = ("(" + str(task.BigTaskId) + text(14)).coloured(lockedColour);
        offers.contString1 += nameLine(12, *name);
        offers.contString += text(13) + *name + " " + levelNote + "\n";
    }
    if (task.TaskDesId.empty())
        return false;
    const auto step = tasks.getDetailDes(task.BigTaskId, task.TaskDesId.front());
    if (!step)
        return false;
    offers.contString1 += stepLine(*step);
    offers.contString += text(15);
    return true;
}

// The outer loop makes the result follow the order of `availableTask`, not that of the
// descriptions. The pointers lead into the shared data, so use them before that list changes.
std::vector<const ExtenTaskInfo*> openSideOffers() {
    const auto& tasks = ExtensionTaskData::get();
    std::vector<const ExtenTaskInfo*> open;
    for (const int bigId : tasks.availableTask)
        for (const ExtenTaskInfo& offer : tasks.allAvailableInfo)
            if (offer.bigId == bigId && offer.openBigTask <= TaskData::get().currBigTaskId)
                open.push_back(&offer);
    return open;
}

// The two lists differ just in the text that heads the name, as a side task has no level note.
void listSideOffer(TaskOffers& offers, const ExtenTaskInfo& offer) {
    offers.contString1 += nameLine(10, offer.name) + stepLine(offer.des);
    offers.contString += nameLine(11, offer.name) + stepLine(offer.des);
}

// Without a current stage nothing is listed. The stage's own line needs both an empty task list
// and a level other than 0.
Markup mainTasksInHand() {
    const auto& tasks = TaskData::get();
    const TaskStage* stage = tasks.currentStage();
    if (!stage)
        return {};
    Markup lines;
    if (tasks.CurrTasks.empty() && tasks.CurrLevel != 0)
        lines = nameLine(16, stage->text);
    for (const TaskStatus& task : tasks.CurrTasks)
        lines += mainTaskInHand(task);
    return lines;
}

Markup sideTasksInHand() {
    const auto& tasks = ExtensionTaskData::get();
    Markup lines;
    // Both numbers must match, since the descriptions can hold several steps of one task.
    for (const auto& [bid, sid] : tasks.currTask)
        for (const ExtenTaskInfo& step : tasks.allCurrInfo)
            if (step.bigId == bid && step.smallId == sid)
                lines += sideTaskInHand(step);
    return lines;
}

} // namespace velbor
