/*
 * Marks a map change or a walk as begun before it sends the target, so the mark is set by the time
 * an answer can arrive.
 */
#include "data/map/map_requests.h"

#include "contracts/map.h"
#include "data/map/map_data.h"
#include "net/messages.h"
#include "shell/tell.h"

namespace velbor {

void CToS::CToS_ClickWorld_Map(int id, int pos) {
    // {1, 5} enters a map and {4, 99} leaves one; {4, 2} is a walk.
    if (id == MapName::WORLD_ID || pos == MapName::WORLD_ENTRANCE) {
        MapData::get().isChangeMap = true;
        tell(ModuleDictionary::MAPLOADER, &IMapWalking::changeAutoFindRoadMC, false);
    } else {
        TextMoveData::get().isMoving = true;
    }
    sendMessage(CProtocol::MSG_NET_AIM, Value::object({{"id", id}, {"pos", pos}}));
}

} // namespace velbor
