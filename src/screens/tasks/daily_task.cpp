/*
 * Shows one daily task of the selected type and lets the player accept, drop, refresh or claim it.
 * The task's status decides both the main button's label in showTask and its action in
 * handleDailyTask, so the two switches have to agree. Actions only send requests; the display
 * follows the stored data when updateDailyTask runs. Opening asks for fresh data, and closing
 * stops the wait for it.
 */
#include "screens/tasks/daily_task.h"

#include "contracts/main_screen.h"
#include "contracts/map.h"
#include "data/tasks/daily_task_data.h"
#include "net/requests/tasks.h"
#include "shell/alert_show.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr int mostTasksPerDay = 15;

qint64 tasksLeft() {
    // Widened before subtracting, so the difference cannot overflow an int. With 10 allowed and 4
    // used, 6 are left.
    return qint64{DailyTaskData::get().OneDayTimes} - DailyTaskData::get().CurrUsedTimes;
}

bool canBuyMore() {
    // The limit applies to the day's allowance, not to the tasks used: 14 can still grow, 15
    // cannot.
    return DailyTaskData::get().OneDayTimes < mostTasksPerDay;
}

} // namespace

DailyTask::DailyTask() {
    const auto part = [this](int index) { return text("DailyTask_as" + str(index)); };
    _intro.setText(part(0) + part(1) + "  " + part(2) + part(3) + "  " + part(4));
    _goal.onLink([this](const QString& link) { onTextLink(link); });
    // Comes last because it selects a tab and fills the labels from whatever data is already held.
    changeType(DailyTaskConst::MATERIAL);
}

// The key serves both as the node's name and as the text key of the heading.
Node& DailyTask::addSection(const QString& key, double top, double height) {
    auto& well = window.add<Picture>(key, {.at = {298, top}, .size = {638, height}, .source = "panel"});
    well.add<Label>("heading", {.at = {18, 0}, .size = {100, height}, .text = text(key), .style = theme::heading});
    return well;
}

void DailyTask::open() {
    Dialog::open();
    wait.expect(CProtocol::MSG_DAY_TASK_INFO, [] { CToS::CToS_RequestDailyTask(); });
    CToS::CToS_RequestDailyTask();
}

void DailyTask::close() {
    wait.stop();
    Dialog::close();
}

void DailyTask::changeType(int type) {
    currType = type;
    types.select(type);
    updateDailyTask();
}

void DailyTask::updateDailyTask() {
    // With no task of this type the earlier texts stay, but the status and the counts are still
    // refreshed.
    if (const DailyOneTask* task = DailyTaskData::get().getTaskByType(currType))
        showTask(*task);
    updateTaskStatus();
    showCounts();
}

void DailyTask::showTask(const DailyOneTask& task) {
    _des.setText("  " + task.des);
    _goal.setMarkup(task.naviDes);
    _reward.setMarkup(task.reward.toString());
    switch (task.status) {
    case DailyOneTask::START:
        if (wasUnderWay)
            AlertShow::info(text("DailyTask_as10"));
        _fb.setLabel(text("DailyTask_as11"));
        break;
    case DailyOneTask::PROCESS:
        _fb.setLabel(text("DailyTask_as9"));
        break;
    case DailyOneTask::AWARD:
        _fb.setLabel(text("DailyTask_as12"));
        break;
    default:
        // Any other status has by now changed the three texts, but the button's label and _flush
        // stay as they were.
        return;
    }
    wasUnderWay = task.status == DailyOneTask::PROCESS;
    // Refreshing is offered only before the task has been accepted.
    _flush.setVisible(task.status == DailyOneTask::START);
}

void DailyTask::showCounts() {
    usedtimes.setText(str(DailyTaskData::get().CurrUsedTimes));
    itemTimes.setText(str(tasksLeft()));
    buynum.setEnabled(canBuyMore());
}

void DailyTask::useItem() const {
    if (canBuyMore())
        CToS::CToS_RequestDTaskBook();
    else
        AlertShow::info(text("DailyTask_as5"));
}

void DailyTask::flushTask() const {
    CToS::CToS_FlushDailyTask(currType);
}

void DailyTask::handleDailyTask() {
    const DailyOneTask* task = DailyTaskData::get().getTaskByType(currType);
    // The task is looked up again at each press, so the action follows the current status and not
    // the label on show.
    if (!task)
        return;
    switch (task->status) {
    case DailyOneTask::START:
        return accept(*task);
    case DailyOneTask::PROCESS:
        return askToDrop(task->type);
    case DailyOneTask::AWARD:
        CToS::CToS_AcceptDailyTaskAward(task->type, task->taskId);
        // Played as soon as the claim is sent, without waiting for an answer.
        return tell(ModuleDictionary::MAINUI, &IMainEffects::showSpecialAni, "taskfinish");
    }
}

void DailyTask::accept(const DailyOneTask& task) const {
    if (tasksLeft() > 0)
        CToS::CToS_AcceptDailyTask(task.type, task.taskId);
    else
        AlertShow::info(text("DailyTask_as6"));
}

void DailyTask::askToDrop(int tasktype) {
    // Captures the type by value, so choosing another tab while the question stands does not
    // change which task is dropped.
    const auto dropTask = [tasktype] { CToS::CToS_DropDailyTask(tasktype); };
    AlertShow::pop(text("DailyTask_as7"), {.sureLabel = text("DailyTask_as8"), .onSure = dropTask, .owner = this});
}

void DailyTask::onTextLink(const QString& link) {
    const QStringList fields = link.split(',');
    auto* map = getDataByName<IMapLoader>(ModuleDictionary::MAPLOADER);
    // A link such as "120,45" leads to (120, 45) and closes the dialog. With fewer than two
    // fields, or no map loader, nothing happens and it stays open.
    if (!map || fields.size() < 2)
        return;
    map->gotoDesPos({toInt(fields[0]), toInt(fields[1])});
    close();
}

} // namespace velbor
