/*
 * Takes in the replies that change the map and those about the players on the home base. A map to
 * open reaches the loaded map screen or waits as an index in `NetMapLoader`, while the player
 * lists go to `MapData` under a check of the present map.
 */
#include "replies/receivers.h"

#include "contracts/map.h"
#include "data/map/map_data.h"
#include "data/reply_state.h"

namespace velbor {

using namespace CProtocol;
using ModuleDictionary::MAPLOADER;

namespace {

void openMap(const Value& content) {
    if (auto* map = getDataByName<IMapLoader>(MAPLOADER))
        map->openMap(content.toInt());
    else
        NetMapLoader::get().mapIndex = content.toInt();
}

/// Who is on the home base matters only while it is shown: the map asks for the whole list when it comes back.
MessageHandler whileOnBase(void (MapData::*operation)(const Value&)) {
    // The map is looked up for each message, not once at registration, so the check follows the
    // player from map to map. With no map loaded the message is dropped.
    return [operation](const Value& content) {
        const auto* map = getDataByName<IMapLoader>(MAPLOADER);
        if (map && map->CurrMapID() == MapName::BASE_ID)
            (MapData::get().*operation)(content);
    };
}

} // namespace

void addNetMapLoader(const ReplyTable& table) {
    table.withContent(MSG_NET_TO_TOWN, "changeMap", toScreen(MAPLOADER, &IMapLoader::loadMapByID));
    table.withContent(MSG_OPEN_MAPID, "openMap", openMap);

    table.withContent(MSG_IN_SCENE, "handlePlayerIntoBase", whileOnBase(&MapData::handlePlayerInto));
    table.withContent(MSG_OUT_SCENE, "handlePlayerOutBase", whileOnBase(&MapData::handlePlayerOut));
    table.withContent(MSG_GET_SCENE_UID_INF, "getBasePlayerInfo", whileOnBase(&MapData::getBasePlayerInfo));
    table.withContent(MSG_GET_SCENE_UIDS, "getAllBasePlayer", whileOnBase(&MapData::getAllPlayer));
}

} // namespace velbor
