#pragma once

namespace velbor {

class VelborNpcManage;

/// Marks the NPCs of a map that has just been set up, by the main and side tasks as they stand.
void initMapTaskStatus(VelborNpcManage& npcs);

} // namespace velbor
