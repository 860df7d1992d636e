#pragma once

#include "core/clock.h"
#include "shell/game_module_manager.h"

namespace velbor {

/// Loads a test's own module in the place of a screen, so that it gets the calls meant for that screen.
template <class Fake>
Fake& loadFake(const QString& name) {
    GameModuleManager::get().addMaker<Fake>(name);
    loadModule(name);
    Clock::get().advance(0ms);
    return *getDataByName<Fake>(name);
}

} // namespace velbor
