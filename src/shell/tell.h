#pragma once

#include "shell/modules.h"

#include <utility>

namespace velbor {

/// Calls an operation of a module's contract. The call is dropped while the module is not loaded:
/// `tell(ModuleDictionary::MAINUI, &ITask::changeTaskField, 0)`.
template <class Contract, class... Params, class... Args>
void tell(const QString& module, void (Contract::*operation)(Params...), Args&&... args) {
    if (auto* screen = getDataByName<Contract>(module))
        (screen->*operation)(std::forward<Args>(args)...);
}

/// As `tell`, but the call is also dropped while the module is hidden.
template <class Contract, class... Params, class... Args>
void tellIfShowing(const QString& module, void (Contract::*operation)(Params...), Args&&... args) {
    if (isModuleShowing(module))
        tell(module, operation, std::forward<Args>(args)...);
}

} // namespace velbor
