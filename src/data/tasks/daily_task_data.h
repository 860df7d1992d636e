#pragma once

#include "core/lifetime.h"
#include "core/markup.h"
#include "data/tasks/task_detail.h"

namespace velbor {

struct DailyTaskReward {
    /// Copper (tongqian), merit (zhangong) and coupons (lijuan).
    int tq = 0;
    int zg = 0;
    int lj = 0;
    std::vector<TaskRewardItem> items;

    void init(const Value& data);
    /// A line for each item, then one for each amount above 0.
    Markup toString() const;
};

struct DailyOneTask {
    /// Can be accepted; under way; done, with the reward still to claim.
    enum Status : int { START = 1, PROCESS = 2, AWARD = 3 };

    /// 1 material, 2 currency, 3 card, 4 equipment, 5 drug, 6 skill book.
    int type = 0;
    QString des;
    /// The goal, with a walk link when the server named an NPC.
    Markup naviDes;
    Status status = START;
    int taskId = 0;
    DailyTaskReward reward;

    /// Reads [type, description, goal, status, task id, reward, [map, place]?, NPC id?].
    void init(const Value& row);
};

/// The day's tasks. Every change is told to the daily-task screen and to the main screen.
class DailyTaskData : public PerLogin<DailyTaskData> {
public:
    /// How many tasks are allowed today, and how many have been taken.
    int OneDayTimes = 0;
    int CurrUsedTimes = 0;
    /// At most one of each type, sorted by type.
    std::vector<DailyOneTask> AllDailyTasks;

    /// Takes a list of tasks, each in place of the one of its type.
    void getAllDailyTask(const Value& data);
    /// Takes one task in place of the one of its type, if there is one.
    void flushDailyTask(const Value& data);
    /// Takes a list of [type, unused, status].
    void getDailyTaskData(const Value& data);
    /// Takes one such row.
    void updateTaskStatus(const Value& data);
    /// Takes [allowed, taken].
    void updateFlushTimes(const Value& data);

    /// Null when no task of that type is held.
    const DailyOneTask* getTaskByType(int type) const;
    /// Asks the server for the tasks, unless some are held.
    void requestAllDailyTask() const;

private:
    /// The held task of the type that a row of a reply begins with, or null.
    DailyOneTask* taskOf(const Value& row);
};

} // namespace velbor
