#pragma once

#include "stage/controls/scroll_area.h"

namespace velbor {

/// The lists' scrolling container: transparent, with a thumb of one height whatever the length of the content.
using SimpleCanvasContainer = ScrollArea;

} // namespace velbor
