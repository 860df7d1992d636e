#include "screens/map/map_loader.h"

#include "core/clock.h"
#include "data/map/map_name.h"
#include "shell/game_module_manager.h"

namespace velbor {

void MapLoader::loadBG(const QString&) {
    GameModuleManager::get()._loadMapStart.dispatch();
    Clock::get().soon(*this, [this] {
        loadComplete.dispatch();
        GameModuleManager::get()._loadMapComplete.dispatch();
    });
}

void MapLoader::loadMapByID(int id) {
    mapId = id;
    loadBG(MapName::mapDic(id));
}

} // namespace velbor
