/*
 * Names the text bundle of the hero screens and formats counts.
 */
#pragma once

#include "core/text.h"
#include "shell/bundle.h"

namespace velbor {

inline constexpr Bundle heroText{"HeroInfo"};

/// "2/5"
inline QString outOf(int part, int whole) {
    return str(part) + "/" + str(whole);
}

} // namespace velbor
