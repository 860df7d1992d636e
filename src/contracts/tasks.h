#pragma once

namespace velbor {

struct TaskDetail;

/// The pages of the task tracker and the task detail, on the main screen.
class ITask {
public:
    virtual ~ITask() = default;
    /// Rebuilds the main tasks' lines.
    virtual void refreshTaskText() = 0;
    /// Shows the current tasks (0) or the acceptable ones (1).
    virtual void changeTaskField(int index) = 0;
    virtual void showTaskDetail(const TaskDetail& detail) = 0;
    /// Rebuilds the side tasks' lines.
    virtual void refreshSubTask() = 0;
};

/// The task tracker as a whole, on the main screen.
class ITaskTracker {
public:
    virtual ~ITaskTracker() = default;
    /// Empties both pages and rebuilds them from the task data.
    virtual void refreshTaskShow() = 0;
    /// The main-task stage has changed.
    virtual void updateTaskId(int id) = 0;
    /// Selects the page in view again, which puts the guide's prompt right.
    virtual void setXSShowTask() = 0;
};

/// A screen that shows the daily tasks: their own screen, and the main screen with its marker.
class IDailyTask {
public:
    virtual ~IDailyTask() = default;
    virtual void updateDailyTask() = 0;
};

/// The daily activity screen.
class IDailyFlushTask {
public:
    virtual ~IDailyFlushTask() = default;
    virtual void updateShow() = 0;
};

/// The achievements screen.
class IAchievement {
public:
    virtual ~IAchievement() = default;
    /// The bag had no room for a reward, so the next reply is not announced as a success.
    virtual void tipsAchive() = 0;
};

} // namespace velbor
