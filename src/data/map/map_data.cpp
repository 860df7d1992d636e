/*
 * Keeps the spots of the area maps and the players on the base. `allMapPlayer` remembers the
 * details of players met so far, while `currBasePlayers` lists those present. Arrivals go through
 * `welcome`, which shows known players at once and requests the others; `getBasePlayerInfo`
 * completes these when the reply comes. The player's own role is left out throughout.
 */
#include "data/map/map_data.h"

#include "contracts/map.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/wire_name.h"
#include "net/requests/map.h"
#include "shell/tell.h"

namespace velbor {
namespace {

using ModuleDictionary::MAPLOADER;

/// In this sheet an empty cell takes no position.
Spreadsheet::Row withoutGaps(const Spreadsheet::Row& row) {
    // Filled cells close up, so "a", "", "b" becomes "a", "b". Column numbers in
    // `getAllAreaMapBtn` therefore count filled cells only.
    QStringList values;
    for (int column = 0; column < row.size(); ++column)
        if (!row.text(column).isEmpty())
            values.append(row.text(column));
    return Spreadsheet::Row{values};
}

MapPlayer playerOf(const Value& row) {
    return {row[0].toInt(), wireName(row[1]), row[2].toInt(), row[3].toInt(), row[4].toInt(), row[5].toString()};
}

bool isOwn(int uid) {
    return uid == RoleData::get().id;
}

} // namespace

void MapData::getAllAreaMapBtn(const Spreadsheet& sheet) {
    // Emptied first, so that reading the sheet again does not double the spots.
    getAreaMapLastData = {};
    for (const auto& cells : sheet.rows() | std::views::drop(1)) {
        const auto row = withoutGaps(cells);
        // The first cell picks the area: "citybtnList2" goes to index 2, and a row that matches no
        // area is dropped.
        for (int area = 0; area < areaCount; ++area)
            if (row.text(0) == "citybtnList" + str(area))
                getAreaMapLastData[area].push_back(
                    {row.toInt(2), row.text(3), row.toInt(4), row.toInt(5), row.text(6)});
    }
}

std::span<const AreaSpot> MapData::spotsOf(int mapId) const {
    // The bounds check keeps the index below within the array; the first area id maps to index 0.
    if (mapId < MapName::FIRST_AREA_ID || mapId >= MapName::FIRST_AREA_ID + areaCount)
        return {};
    return getAreaMapLastData[mapId - MapName::FIRST_AREA_ID];
}

const MapPlayer* MapData::findPlayer(int uid) const {
    return findBy(allMapPlayer, &MapPlayer::uid, uid);
}

void MapData::handlePlayerInto(const Value& content) {
    if (content[1].toInt() == MapName::BASE_ID)
        welcome({content[0].toInt()});
}

void MapData::handlePlayerOut(const Value& content) {
    const int uid = content[0].toInt();
    if (content[1].toInt() != MapName::BASE_ID || isOwn(uid))
        return;
    tell(MAPLOADER, &IBasePlayers::deleteOtherPlayer, uid);
    // The details stay in `allMapPlayer`, so a player who returns needs no new request.
    std::erase_if(currBasePlayers, [uid](const MapPlayer& player) { return player.uid == uid; });
}

void MapData::getBasePlayerInfo(const Value& rows) {
    for (const MapPlayer& player : recordsOf(rows.items(), playerOf)) {
        if (isOwn(player.uid))
            continue;
        // Details are stored once for each uid; a later row leaves them unchanged.
        if (!findPlayer(player.uid))
            allMapPlayer.push_back(player);
        // A player drawn on the base is also listed, even one whose details came before and who has left since.
        storeBy(currBasePlayers, &MapPlayer::uid, *findPlayer(player.uid));
        tell(MAPLOADER, &IBasePlayers::createOtherPlayer, player.uid);
    }
}

void MapData::getAllPlayer(const Value& uids) {
    // The uids are the full list of those present, so earlier entries go; the remembered details
    // stay.
    currBasePlayers.clear();
    welcome(intsOf(uids));
}

void MapData::welcome(const std::vector<int>& uids) {
    // Collected first, so that one request covers all unknown players; with none, nothing is sent.
    std::vector<int> strangers;
    for (const int uid : uids) {
        if (isOwn(uid))
            continue;
        if (const MapPlayer* player = findPlayer(uid)) {
            storeBy(currBasePlayers, &MapPlayer::uid, *player);
            tell(MAPLOADER, &IBasePlayers::createOtherPlayer, uid);
        } else {
            strangers.push_back(uid);
        }
    }
    if (!strangers.empty())
        CToS::CToS_RequestBsaePlayerInfo(strangers);
}

} // namespace velbor
