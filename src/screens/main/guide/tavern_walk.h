#pragma once

#include "contracts/map.h"
#include "data/map/map_name.h"
#include "shell/tell.h"

namespace velbor {

/// Walks the player to the tavern on the home base, from wherever they are.
inline void walkToTavern() {
    constexpr int tavernSpot = 2;
    tell(ModuleDictionary::MAPLOADER, &IMapLoader::gotoDesPos, QPoint{MapName::BASE_ID, tavernSpot});
}

} // namespace velbor
