#pragma once

#include "data/tasks/task_text.h"

// How main and side tasks reach the map and the main screen. A screen that is not loaded is skipped: it draws from
// the data when it comes.
namespace velbor {

/// What the marker over an NPC shows. The states 2 and 3 of a step each have a picture as well.
namespace TaskMarker {
inline constexpr int none = -1;
inline constexpr int acceptable = 1;
} // namespace TaskMarker

namespace TaskDisplay {

/// An NPC carries one marker for each.
enum class Source { mainTask, sideTask };

bool isOnCurrentMap(const TaskPlace& place);
/// Does nothing for a place on another map, whose markers are set when that map is drawn.
void mark(const TaskPlace& place, int status, Source source);
void redrawTracker();
void celebrateAccepted();
void celebrateFinished();

} // namespace TaskDisplay
} // namespace velbor
