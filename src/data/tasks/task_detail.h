#pragma once

#include "core/value.h"

#include <vector>

namespace velbor {

/// An item that a task pays. The server names it instead of giving its id.
struct TaskRewardItem {
    QString name;
    int num = 0;

    /// Reads [name, count].
    void init(const Value& row);
};

/// What the task-detail panel shows of a main or side task.
struct TaskDetail {
    int id = 0;
    QString name;
    /// The portrait of the task's NPC.
    int picId = 0;
    /// The story, in which "AAAA" stands for the player's name.
    QString detail;
    int type = 0;
    /// The summary.
    QString outLines;
    /// The rewards: copper, coupons, level, merit and items.
    int coins = 0;
    int money = 0;
    int level = 0;
    int exploits = 0;
    std::vector<TaskRewardItem> items;

    void init(const Value& data);
};

/// The details fetched so far. Main and side tasks each have their own, since their ids may meet.
struct FetchedTaskDetails {
    std::vector<TaskDetail> TaskDetails;

    /// Keeps the detail that the server sent, and has the main screen show it.
    void getTaskDetail(const Value& data);
    /// Null until it has been fetched.
    const TaskDetail* getDetailById(int id) const;
};

} // namespace velbor
