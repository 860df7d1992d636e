#pragma once

namespace velbor {

/// Puts the launcher on the stage, with the desktop's channel and the application that it will show.
void launch();

} // namespace velbor
