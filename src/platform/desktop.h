#pragma once

namespace velbor {

/// Gives the Device a desktop's storage, audio, browser and way of ending the program.
void useDesktopDevice();

} // namespace velbor
