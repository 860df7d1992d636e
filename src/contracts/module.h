#pragma once

class QString;

namespace velbor {

class Clip;

/// What every module is. The other contracts of this folder are found on a module with `getDataByName`.
class IGameModule {
public:
    virtual ~IGameModule() = default;
    /// Called once, right after the module has first been added to the game layer.
    virtual void init() = 0;
    virtual bool isShowing() const = 0;
};

/// A screen that opens and closes over the others.
class IDialog {
public:
    virtual ~IDialog() = default;
    virtual void close() = 0;
    /// Called when the loaded dialog is asked for again, before it is brought to the front.
    virtual void open() = 0;
};

/// Marks a dialog that `closeAllDialog` leaves open.
class IDialogAlways {
public:
    virtual ~IDialogAlways() = default;
};

/// A module that refreshes itself when it is asked for again, before it is opened or shown.
class IReinitModule {
public:
    virtual ~IReinitModule() = default;
    virtual void needReinit() = 0;
};

/// A module that redraws from the shared data after a push.
class IFlushData {
public:
    virtual ~IFlushData() = default;
    virtual void FlushData() = 0;
};

/// A module that follows the server's clock: told once when it registers, then every minute.
class IServerTime {
public:
    virtual ~IServerTime() = default;
    virtual void updateServerTime(int hour, int minute, int second) = 0;
};

/// The loading bar.
class ILoadingData {
public:
    virtual ~ILoadingData() = default;
    /// Shows `progress`, from 0 to 1, in whole per cent after the caption `name`.
    virtual void CurrentLoadingData(double progress, const QString& name) = 0;
    /// The clip of the bar in use.
    virtual Clip* CurrentMC() const = 0;
};

} // namespace velbor
