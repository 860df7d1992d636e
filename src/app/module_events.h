#pragma once

#include "core/lifetime.h"
#include "shell/module.h"

namespace velbor {

/// Keeps a shop's latest request for an item's description.
struct ModuleEventHandler : PerLogin<ModuleEventHandler> {
    QString needInfoModuleName;
};

namespace ModuleEventManager {

/// Routes the GameModuleEvents of a module that has just been shown; most modules have none.
void registerModuleListener(const QString& name, Module& module);

} // namespace ModuleEventManager
} // namespace velbor
