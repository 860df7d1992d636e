#pragma once

#include <QString>

namespace velbor {

/// Acts on a link of the tracker: "map,spot,npc" walks there, "task,kind" shows a task's detail, and a lone number
/// gives up that side task. A link of anything but integers does nothing.
void handleTextLink(const QString& target);

} // namespace velbor
