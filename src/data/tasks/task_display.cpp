/*
 * Forwards task changes to the map loader and the main screen through tell, and holds no state of
 * its own.
 */
#include "data/tasks/task_display.h"

#include "contracts/main_screen.h"
#include "contracts/map.h"
#include "contracts/tasks.h"
#include "data/map/map_data.h"
#include "shell/tell.h"

namespace velbor::TaskDisplay {
namespace {

void celebrate(const QString& animation) {
    tell(ModuleDictionary::MAINUI, &IMainEffects::showSpecialAni, animation);
}

} // namespace

bool isOnCurrentMap(const TaskPlace& place) {
    return place.mapIndex == MapData::get().currentMapID;
}

void mark(const TaskPlace& place, int status, Source source) {
    // The map is checked at the time of the call. The last argument picks which of the NPC's two
    // markers changes: true for the main task's.
    if (isOnCurrentMap(place))
        tell(ModuleDictionary::MAPLOADER, &IMapNpcs::updateTaskStatus, place.mapIndex, place.posIndex, status,
            source == Source::mainTask);
}

void redrawTracker() {
    tell(ModuleDictionary::MAINUI, &ITaskTracker::refreshTaskShow);
}

void celebrateAccepted() {
    celebrate("taskaccept");
}

void celebrateFinished() {
    celebrate("taskfinish");
}

} // namespace velbor::TaskDisplay
