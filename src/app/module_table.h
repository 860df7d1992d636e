#pragma once

namespace velbor {

class GameModuleManager;

/// Tells the manager how to make each module that the game ships.
void addModules(GameModuleManager& modules);

} // namespace velbor
