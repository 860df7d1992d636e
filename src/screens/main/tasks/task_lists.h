#pragma once

#include "core/markup.h"

#include <vector>

// What the task tracker lists, written from the shared task data.
namespace velbor {

struct ExtenTaskInfo;
struct TaskStatus;

/// The tasks that can be taken.
struct TaskOffers {
    Markup contString1;
    /// The same, with the level that each main task needs in place of its step.
    Markup contString;
};

/// Adds a main task on offer to both lists. True when its first step has a description: only then is the page of
/// offers set from the lists.
bool listMainOffer(TaskOffers& offers, const TaskStatus& task);
/// The side tasks on offer that the story has reached, in order.
std::vector<const ExtenTaskInfo*> openSideOffers();
void listSideOffer(TaskOffers& offers, const ExtenTaskInfo& offer);

/// The main tasks in hand, each with the step to do now; between two of them, the stage's line.
Markup mainTasksInHand();
Markup sideTasksInHand();

} // namespace velbor
