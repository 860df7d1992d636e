/*
 * Splits a link's text at the commas and lets the number of fields choose the action: three walk,
 * two open a task's detail, one gives up a side task.
 */
#include "screens/main/tasks/task_links.h"

#include "contracts/map.h"
#include "contracts/tasks.h"
#include "data/map/map_data.h"
#include "data/records.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/task_data.h"
#include "net/requests/tasks.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr int walkFields = 3;
constexpr int mainTaskKind = 0;

void walkTo(QPoint destination, int npcId) {
    TaskData::get().CurrNpcId = npcId;
    tell(ModuleDictionary::MAPLOADER, &IMapLoader::gotoDesPos, destination);
}

// A detail that has been fetched is shown at once. Otherwise this call merely sends the request
// for it and shows nothing itself.
void showDetail(int taskId, const FetchedTaskDetails& fetched, void (*request)(int)) {
    if (const TaskDetail* detail = fetched.getDetailById(taskId))
        tell(ModuleDictionary::MAINUI, &ITask::showTaskDetail, *detail);
    else
        request(taskId);
}

void giveUp(int bigId) {
    const SideTaskProgress* held = findBy(ExtensionTaskData::get().currTask, &SideTaskProgress::bid, bigId);
    // A task that isn't among those in hand is still sent, with 0 as its step.
    CToS::CToS_QuitSubTask(bigId, held ? held->sid : 0);
}

} // namespace

void handleTextLink(const QString& target) {
    // Fields after the third are dropped before the check, so "120,45,7,x" still walks to {120,
    // 45} for NPC 7. "8,0" asks for main task 8, and "8,1" for side task 8.
    const QStringList fields = target.split(',').mid(0, walkFields);
    // Links are ignored while the map is changing. The integer check must precede the conversions
    // below.
    if (MapData::get().isChangeMap ||
        !std::ranges::all_of(fields, [](const QString& field) { return isInteger(field); }))
        return;
    const int first = toInt(fields[0]);
    if (fields.size() == walkFields)
        walkTo({first, toInt(fields[1])}, toInt(fields[2]));
    else if (fields.size() == 1)
        giveUp(first);
    else if (toInt(fields[1]) == mainTaskKind)
        showDetail(first, TaskData::get(), CToS::CToS_GetTaskDetail);
    else
        showDetail(first, ExtensionTaskData::get(), CToS::CToS_RequestSubTaskDetail);
}

} // namespace velbor
