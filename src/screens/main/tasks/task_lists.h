#pragma once

#include "core/markup.h"

// What the task tracker lists, written from the shared task data.
namespace velbor {

struct TaskLists {
    /// The tasks in hand, each with the step to do now.
    Markup inHand;
    /// The tasks that can be taken.
    Markup contString1;
    /// The same, with the level that each main task needs in place of its step.
    Markup contString;
};

TaskLists listMainTasks();
TaskLists listSideTasks();

} // namespace velbor
