#pragma once

#include "core/lifetime.h"
#include "shell/module.h"

namespace velbor {

/// Keeps a shop's latest request for an item's description.
struct ModuleEventHandler : PerLogin<ModuleEventHandler> {
    using InfoHandler = std::function<void(const QString&)>;

    /// Each request replaces the one before. No reply answers it, so the handler is kept and never called.
    void NeedItemInfo(const QString& moduleName, InfoHandler handler = {}) {
        needInfoModuleName = moduleName;
        infoHandler = std::move(handler);
    }

    QString needInfoModuleName;
    InfoHandler infoHandler;
};

namespace ModuleEventManager {

/// Routes the GameModuleEvents of a module that has just been shown; most modules have none.
void registerModuleListener(const QString& name, Module& module);

} // namespace ModuleEventManager
} // namespace velbor
