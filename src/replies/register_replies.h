#pragma once

#include "core/owner.h"

namespace velbor {

/// Registers the built-in reply handlers, which serve for as long as `owner` lasts. They keep no state of their own,
/// so one registration before the first connection serves every login.
void registerReplies(const Owner& owner);

} // namespace velbor
