#pragma once

#include "core/lifetime.h"
#include "core/value.h"

#include <map>
#include <vector>

namespace velbor {

/// A kind of everyday action that earns activity points.
struct ActivityKind {
    int id = 0;
    QString name;
    /// How often a day it must be done; a kind with 0 is not offered.
    int times = 0;
    /// The points for each time.
    int act = 0;
};

/// How often a kind has been done today.
struct ActivityProgress {
    int id = 0;
    int times = 0;

    /// Reads [kind id, times].
    void init(const Value& row);
};

/// The daily activity: points for everyday actions, which open five reward chests.
class FlushTaskData : public PerLogin<FlushTaskData> {
public:
    /// By kind id; empty until the server has sent the day's state.
    std::map<int, ActivityKind> allTaskConfig;
    std::vector<ActivityProgress> currTaskInfo;
    /// The chests, 1 to 5, that have been claimed today.
    std::vector<int> alreadyGets;

    /// Takes the day's state: {finish: [[kind id, times], ...], gets: [chest, ...]}.
    void getInitData(const Value& data);
    /// Takes a change: {finish: [kind id, times], gets: chest}, or either alone.
    void flushTaskData(const Value& data);

    /// The points earned today. Times beyond those required count too.
    int getTotalActivity() const;
    int getProTimes(int id) const;
    bool finishTask(int id) const;
    bool isChestClaimed(int chest) const;

    // A kind outside the table has no name, is required once, gives one point, and adds none to the day's goal.
    QString getTaskName(int id) const { return kindOf(id).name; }
    int getTaskTimes(int id) const { return kindOf(id).times; }
    int getTaskAct(int id) const { return kindOf(id).act; }
    int getTaskActTotal(int id) const { return allTaskConfig.contains(id) ? getTaskTimes(id) * getTaskAct(id) : 0; }

private:
    ActivityKind kindOf(int id) const;
};

} // namespace velbor
