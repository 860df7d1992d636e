#pragma once

#include "shell/game_config_manager.h"

namespace velbor {

/// The twelve spreadsheets in the order of loading, each with the data class that reads it.
std::vector<ConfigFile> configFiles();

} // namespace velbor
