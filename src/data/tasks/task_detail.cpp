/*
 * Reads the details of a task and its rewards from the server's record, keeps them, and passes
 * each new one to the main screen.
 */
#include "data/tasks/task_detail.h"

#include "contracts/tasks.h"
#include "data/records.h"
#include "shell/tell.h"

namespace velbor {

void TaskRewardItem::init(const Value& row) {
    name = row[0].toString();
    num = row[1].toInt();
}

void TaskDetail::init(const Value& data) {
    id = data["tid"].toInt();
    name = data["name"].toString();
    picId = data["pic"].toInt();
    detail = data["desc"].toString();
    outLines = data["sdes"].toString();

    const Value reward = data["reward"];
    coins = reward["tq"].toInt();
    money = reward["lj"].toInt();
    level = reward["lv"].toInt();
    exploits = reward["zg"].toInt();
    items = recordsOf<TaskRewardItem>(reward["item"]);
}

void FetchedTaskDetails::getTaskDetail(const Value& data) {
    // Details are appended, so the same task fetched again adds another entry.
    TaskDetails.push_back(recordOf<TaskDetail>(data));
    tell(ModuleDictionary::MAINUI, &ITask::showTaskDetail, TaskDetails.back());
}

// The pointer holds only until the next detail arrives, since appending may move the list.
const TaskDetail* FetchedTaskDetails::getDetailById(int id) const {
    return findBy(TaskDetails, &TaskDetail::id, id);
}

} // namespace velbor
