#pragma once

#include "contracts/module.h"
#include "shell/module_dictionary.h"

#include <QStringList>

// How receivers, data and screens reach a screen. The work is GameModuleManager's; this header stays light.
namespace velbor {

/// Asks for a module: it is made on the first request, and opened or shown again on a later one.
void loadModule(const QString& name);
/// Asks for several, one after another; a new list replaces one that is pending.
void loadMultiModule(const QStringList& names);
/// Closes every loaded dialog but those marked IDialogAlways.
void closeAllDialog();

/// The loaded module of that name, or null.
IGameModule* findModule(const QString& name);

/// The loaded module of that name as one of its contracts; null when it is not loaded or lacks the contract.
template <class Contract>
Contract* getDataByName(const QString& name) {
    return dynamic_cast<Contract*>(findModule(name));
}

/// Whether the module is loaded and visible.
bool isModuleShowing(const QString& name);

} // namespace velbor
