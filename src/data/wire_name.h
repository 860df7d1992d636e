#pragma once

#include "core/value.h"

namespace velbor {

/// No name that a player can take comes near it.
inline constexpr qsizetype longestName = 64;

/// A name that the server sends of a player or of what a player named: a longer one than any player can take is cut
/// to `longestName` characters, and traced.
QString wireName(const Value& value);

} // namespace velbor
