/*
 * Clears the markers of the current map and sets them anew from the main and side task data.
 * Places on other maps are passed along too, because showTaskAni drops a spot that is not on the
 * map shown.
 */
#include "screens/map/figures/task_markers.h"

#include "data/map/map_data.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/task_data.h"
#include "data/tasks/task_display.h"
#include "screens/map/figures/velbor_npc_manage.h"

namespace velbor {

void initMapTaskStatus(VelborNpcManage& npcs) {
    npcs.resetTaskAni(MapData::get().currentMapID);
    // A task whose place is not found arrives as null and is skipped.
    const auto mark = [&](const TaskPlace* place, int status, bool isMainTask) {
        if (place)
            npcs.showTaskAni({place->mapIndex, place->posIndex}, status, isMainTask);
    };

    const TaskData& main = TaskData::get();
    // An offered task is marked at its first step, hence the test before front().
    for (const TaskStatus& task : main.Availables)
        if (!task.TaskDesId.empty())
            mark(main.getDetailDesObj(task.BigTaskId, task.TaskDesId.front()), TaskMarker::acceptable, true);
    // A running task is marked at each step in its list, with its own status.
    for (const TaskStatus& task : main.CurrTasks)
        for (const int step : task.TaskDesId)
            mark(main.getDetailDesObj(task.BigTaskId, step), task.status, true);

    const ExtensionTaskData& side = ExtensionTaskData::get();
    for (const int bigId : side.availableTask)
        mark(side.findOffer(bigId), TaskMarker::acceptable, false);
    for (const SideTaskProgress& progress : side.currTask)
        if (const ExtenTaskInfo* step = side.findStep(progress))
            mark(step, step->status, false);
}

} // namespace velbor
