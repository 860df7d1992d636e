#pragma once

#include <QString>

namespace velbor {

/// A screen that draws stand-ins until a figure's file has arrived: the map and the set-army screen.
class IFigureUser {
public:
    virtual ~IFigureUser() = default;
    virtual void OnePlayerAniLoaded(const QString& id) = 0;
};

/// The map, which hears whenever the task marker over a figure changes.
class ITaskMarkerWatcher {
public:
    virtual ~ITaskMarkerWatcher() = default;
    /// The state now shown, after a change of the main task and of the side task.
    virtual void taskTitle(int status) = 0;
    virtual void taskTitleEx(int status) = 0;
};

} // namespace velbor
