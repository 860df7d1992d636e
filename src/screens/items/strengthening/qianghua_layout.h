#pragma once

namespace velbor {

/// The strengthening screen is laid out at 646 by 461 and drawn 1.5 times as large from (100, -50), so that the stage
/// shows it from its 34th row down; its window, 940 by 632, fills what shows. One pixel of the layout in the window's:
/// what the layout gives in its own pixels stands on the stage 1.5 times as large.
inline constexpr double qianghuaLayoutPixel = 1.5 * 632 / (461 * 1.5 - 50);

} // namespace velbor
