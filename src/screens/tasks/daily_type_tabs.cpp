/*
 * Builds the column of task type tabs, reports taps to the screen and shows the selection and
 * statuses it is told of. Types count from 1 while tabs and the day's task list count from 0, so
 * every crossing between them shifts by one. A tap only calls `onChosen`; the highlight stays
 * where it is until `select` is called.
 */
#include "screens/tasks/daily_type_tabs.h"

#include "data/tasks/daily_task_data.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"DailyTask"};

} // namespace

DailyTypeTask::DailyTypeTask(int index) : Button({.label = text("DailyTask_ui" + str(index)), .skin = "tab"}) {}

void DailyTypeTask::setStatusPic(int status) {
    if (status == DailyOneTask::START)
        statusPic.setSource("images/DailyTask/0202.png");
    else if (status == DailyOneTask::PROCESS)
        statusPic.setSource("images/DailyTask/0206.png");
    else if (status == DailyOneTask::AWARD)
        statusPic.setSource("images/DailyTask/0203.png");
}

CurrSelect::CurrSelect() {
    add<Picture>("left", {.source = "images/DailyTask/0204.png"});
    add<Picture>("right", {.at = {108, 0}, .source = "images/DailyTask/0205.png"});
}

DailyTypeTabs::DailyTypeTabs(const std::function<void(int)>& onChosen) : Node({.at = {40, 110}, .visible = false}) {
    add<Label>("typeCaption", {.at = {0, -30}, .text = text("DailyTask_ui6"), .style = theme::caption});
    add<Label>("statusCaption", {.at = {130, -30}, .text = text("DailyTask_ui7"), .style = theme::caption});
    for (int index = 0; index < _type.count(); ++index)
        _type[index].onTap([onChosen, index] { onChosen(index + 1); });
}

// `type` must lie in 1 to 6, since it indexes the row unchecked; type 3 selects tab 2 and moves
// the frame there.
void DailyTypeTabs::select(int type) {
    for (int index = 0; index < _type.count(); ++index)
        _type[index].setSelect(index + 1 == type);
    currsel.setPos(_type[type - 1].pos());
}

// Tasks are matched to tabs by position, and tabs beyond a short list keep their picture.
void DailyTypeTabs::updateTaskStatus() {
    const auto& tasks = DailyTaskData::get().AllDailyTasks;
    for (int index = 0; index < _type.count() && index < std::ssize(tasks); ++index)
        _type[index].setStatusPic(tasks[index].status);
}

} // namespace velbor
