/*
 * Names the text bundle that the army screens share.
 */
#pragma once

#include "shell/bundle.h"

namespace velbor {

inline constexpr Bundle armyText{"setarmysdialog"};

} // namespace velbor
