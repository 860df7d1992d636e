#pragma once

#include "stage/theme.h"

#include <array>

namespace velbor {

/// Of a name in a list of heroes, by grade. The last is more golden than the orange that items wear.
inline constexpr std::array<Rgb, 7> heroNameColours{
    0xFFFFFF, 0x00FF51, 0x00D4FE, 0xF5FD00, 0xFA0000, 0xA603F2, 0xFAAF00};

} // namespace velbor
