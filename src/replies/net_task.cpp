/*
 * Sorts the task replies into their data holders: main tasks, side tasks, and daily tasks with the
 * day's events. No row here calls a screen. Two replies store nothing and open a dialog that
 * offers to use books.
 */
#include "replies/receivers.h"

#include "data/tasks/daily_task_data.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/flush_task_data.h"
#include "data/tasks/task_data.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {

using namespace CProtocol;

namespace {

/// [book, books held]
void getDailyTaskItem(const Value& content) {
    CommonDialogManager::get().showUseBooks(content[0].toInt(), content[1].toInt(), UseBookType::DAILY_TASK);
}

/// [book, books held, task type]
void getDailyFlushItem(const Value& content) {
    // The type goes along so that the dialog knows which kind of task the books are for: [40, 2,
    // 3] offers book 40, of which 2 are held, for type 3.
    CommonDialogManager::get().showUseBooks(
        content[0].toInt(), content[1].toInt(), UseBookType::DAILY_FLUSH, {.type = content[2].toInt()});
}

void addMainTasks(const ReplyTable& table) {
    table.withContent(MSG_MTASKS_INFO, "getAllTasks", toData(&TaskData::ProcessTaskData));
    table.withContent(MSG_DEL_MBIG_TASK, "deleteTask", toData(&TaskData::deleteTask));
    table.withContent(MSG_CAN_GET_MTASK, "getAvailableTask", toData(&TaskData::getAvailable));
    table.withContent(MSG_GET_MTASK, "getCurrentTask", toData(&TaskData::getCurrent));
    table.withContent(MSG_FLASH_TASK_DESC, "flashTaskDesc", toData(&TaskData::flashTaskDesc));
    // `TaskData` is named because `getTaskDetail` is inherited: the pointer has the base class's
    // type, and deduction from it would pick the base instead of `TaskData` for the `get()` call.
    table.withContent(MSG_GET_BIG_MTASK_DETAIL, "getTaskDetail", toData<TaskData>(&TaskData::getTaskDetail));
    table.withContent(MSG_LV_MTASKS, "getLevelTasks", toData(&TaskData::getLevelTasks));
}

// These rows mirror the main tasks but fill `ExtensionTaskData`, so a side task is never looked up
// among the main ones here.
void addSideTasks(const ReplyTable& table) {
    using Data = ExtensionTaskData;
    table.withContent(MSG_CAN_TAKE_SUB_TASK, "getSubTaskInfo", toData(&Data::getInitData));
    table.withContent(MSG_ADD_CAN_TAKE_SUB_TASK, "addAvailableSubTask", toData(&Data::addAvailableSubTask));
    table.withContent(MSG_DEL_CAN_TAKE_SUB_TASK, "delAvailableSubTask", toData(&Data::delAvailableSubTask));
    table.withContent(MSG_FLUSH_SUB_TASK, "flushSubTask", toData(&Data::flushSubTask));
    table.withContent(MSG_DEL_SUB_TASK, "delSubTask", toData(&Data::delSubTask));
    // Named for the same reason as in the main tasks: the detail handler comes from a base class.
    table.withContent(MSG_GET_SUB_TASK_DETAIL, "getSubTaskDetail", toData<Data>(&Data::getTaskDetail));
    table.withContent(MSG_FINISH_SUB_TASK, "finishSubTask", toData(&Data::finishSubTask));
}

void addDailyTasks(const ReplyTable& table) {
    table.withContent(MSG_DAY_TASK_INFO, "getAllDailyTask", toData(&DailyTaskData::getAllDailyTask));
    table.withContent(MSG_DAY_TASK_DATA, "getDailyTaskData", toData(&DailyTaskData::getDailyTaskData));
    table.withContent(MSG_ACCEPT_A_DAY_TASK, "changeDailyTaskStatus", toData(&DailyTaskData::updateTaskStatus));
    // This row and the next ask the player something, so they go to the dialog handlers above and
    // leave `DailyTaskData` as it is.
    table.withContent(MSG_GET_DAY_TASK_ITEM, "getDailyTaskItem", getDailyTaskItem);
    table.withContent(MSG_DAY_TASK_FLUSH_NEED_ITEM, "getDailyFlushItem", getDailyFlushItem);
    table.withContent(MSG_FLUSH_A_DAY_TASK, "flushTaskType", toData(&DailyTaskData::flushDailyTask));
    // The day's events have a holder of their own, `FlushTaskData`, apart from the daily tasks.
    table.withContent(MSG_DAY_EVENT_INF, "getFlushTaskInfo", toData(&FlushTaskData::getInitData));
    table.withContent(MSG_FLUSH_DAY_EVENT, "FlushDayEvent", toData(&FlushTaskData::flushTaskData));
}

} // namespace

void addNetTask(const ReplyTable& table) {
    addMainTasks(table);
    addSideTasks(table);
    addDailyTasks(table);
}

} // namespace velbor
