/*
 * Keeps the two task lists of a reply for the tracker's panel and hands them on to the tracker
 * inside it.
 */
#include "screens/main/tasks/task_panel.h"

#include "data/tasks/task_data.h"

namespace velbor {

TaskPanel::TaskPanel() : Node({.at = {foldedX, 96}}), lvId(TaskData::get().currBigTaskId) {
    background.setTaps(Taps::solid);
}

void TaskPanel::initTaskData(const Value& content) {
    if (!content.isPresent())
        return;
    // A reply without content returns above, so the earlier lists and page stay.
    saveTaskArr = content["ctake"].items();
    saveTaskArr2 = content["take"].items();
    _task.clearTextTask2();
    _task.addYiJieTaskMatter(saveTaskArr2);
    _task.addKeJieTaskMatter(saveTaskArr);
    _task.getKJTaskArr = saveTaskArr;
}

} // namespace velbor
