/*
 * Holds the day's tasks, keyed by their type, and formats their rewards for display. The full list
 * comes first, since the later single replies only alter tasks already held and pass over unknown
 * types. Each reply ends by telling both screens, even if no task matched. Readers get at a task
 * through getTaskByType, and requestAllDailyTask asks the server only while the list is empty.
 */
#include "data/tasks/daily_task_data.h"

#include "contracts/tasks.h"
#include "core/text.h"
#include "data/records.h"
#include "data/tasks/task_text.h"
#include "net/requests/tasks.h"
#include "shell/bundle.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr std::uint32_t rewardNameColour = 0xDBC166;

void tellScreens() {
    for (const auto* name : {ModuleDictionary::DAILYTASK, ModuleDictionary::MAINUI})
        tell(name, &IDailyTask::updateDailyTask);
}

Markup rewardLine(const QString& name, const QString& amount) {
    return Markup{name}.coloured(rewardNameColour) + Markup{amount + "\t\n"};
}

} // namespace

void DailyTaskReward::init(const Value& data) {
    tq = data["tq"].toInt();
    zg = data["zg"].toInt();
    lj = data["lj"].toInt();
    items = recordsOf<TaskRewardItem>(data["item"]);
}

Markup DailyTaskReward::toString() const {
    Markup lines;
    for (const auto& item : items)
        lines += rewardLine(item.name + "X", " " + str(item.num));
    // Amounts of 0 get no line: 200, 0 and 5 give two lines, for `tq` and `lj`.
    for (const auto& [key, amount] : {std::pair{"DataDaily0", tq}, {"DataDaily1", zg}, {"DataDaily2", lj}})
        if (amount > 0)
            lines += rewardLine(Bundle{"data"}(key) + ": ", str(amount));
    return lines;
}

void DailyOneTask::init(const Value& row) {
    std::optional<TaskPlace> place;
    // The place is optional in a row, and the NPC id in the next cell is read only together with
    // it; otherwise goalMarkup receives no place.
    if (row[6].isPresent())
        place = TaskPlace{row[6][0].toInt(), row[6][1].toInt(), row[7].toInt()};

    type = row[0].toInt();
    des = row[1].toString();
    naviDes = goalMarkup(row[2].toString(), place);
    // The enum has int as its fixed underlying type, so a number outside its three names is kept
    // as it came.
    status = Status{row[3].toInt()};
    taskId = row[4].toInt();
    reward.init(row[5]);
}

void DailyTaskData::getAllDailyTask(const Value& data) {
    // Types that the reply does not mention stay in the list, so a partial list is merged and not
    // taken as the whole.
    for (const Value& row : data.items())
        storeBy(AllDailyTasks, &DailyOneTask::type, recordOf<DailyOneTask>(row));
    std::ranges::sort(AllDailyTasks, {}, &DailyOneTask::type);
    tellScreens();
}

void DailyTaskData::flushDailyTask(const Value& data) {
    if (DailyOneTask* task = taskOf(data))
        task->init(data);
    tellScreens();
}

void DailyTaskData::getDailyTaskData(const Value& data) {
    for (const Value& row : data.items())
        if (DailyOneTask* task = taskOf(row))
            task->status = DailyOneTask::Status{row[2].toInt()};
    tellScreens();
}

void DailyTaskData::updateTaskStatus(const Value& data) {
    // Wraps the row in a list of one, so that both replies share one way of reading a status.
    getDailyTaskData(Value::array().append(data));
}

void DailyTaskData::updateFlushTimes(const Value& data) {
    OneDayTimes = data[0].toInt();
    CurrUsedTimes = data[1].toInt();
    tellScreens();
}

const DailyOneTask* DailyTaskData::getTaskByType(int type) const {
    // The pointer leads into the vector, so it should not be kept across a reply that may add or
    // sort tasks.
    return findBy(AllDailyTasks, &DailyOneTask::type, type);
}

void DailyTaskData::requestAllDailyTask() const {
    if (AllDailyTasks.empty())
        CToS::CToS_RequestDailyTask();
}

DailyOneTask* DailyTaskData::taskOf(const Value& row) {
    return findBy(AllDailyTasks, &DailyOneTask::type, row[0].toInt());
}

} // namespace velbor
