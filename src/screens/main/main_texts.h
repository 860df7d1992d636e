#pragma once

#include "shell/bundle.h"

namespace velbor {

/// The texts of the main screen and of its dialogs.
inline constexpr Bundle mainText{"mainui"};

} // namespace velbor
