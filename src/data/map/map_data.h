#pragma once

#include "core/lifetime.h"
#include "core/observable.h"
#include "core/spreadsheet.h"
#include "core/value.h"
#include "data/map/map_name.h"

#include <array>
#include <span>
#include <vector>

namespace velbor {

/// Another player on the home base.
struct MapPlayer {
    int uid = 0;
    QString name{};
    int shape = 0;
    int level = 0;
    /// The military rank and the army group's name.
    int junxian = 0;
    QString juntuan{};
};

/// A row of cfg/areaMapConfig.xml: an NPC's place on an area map, or the exit.
struct AreaSpot {
    int id = 0;
    /// The clip class of its figure.
    QString mcClass{};
    int x = 0;
    int y = 0;
    /// "" when it has none.
    QString label{};
};

/// Where the player is, who else is on the home base, and the spots of the area maps.
class MapData : public PerLogin<MapData> {
public:
    static constexpr int areaCount = 12;

    Observable<QString> curMapName;
    Observable<int> currentMapID{MapName::BASE_ID};
    /// From the request for another map until its background has loaded. Meanwhile the screens ignore taps that
    /// would start a walk, open a window or change the map.
    bool isChangeMap = false;

    /// Everyone met since login, and those who are on the base now; one entry a player in each.
    std::vector<MapPlayer> allMapPlayer;
    std::vector<MapPlayer> currBasePlayers;
    /// List n belongs to map n + 3.
    std::array<std::vector<AreaSpot>, areaCount> getAreaMapLastData;

    void getAllAreaMapBtn(const Spreadsheet& sheet);
    /// Empty for a map that is no area.
    std::span<const AreaSpot> spotsOf(int mapId) const;
    const MapPlayer* findPlayer(int uid) const;

    /// [uid, map id]: a player came or went. Only the home base shows other players.
    void handlePlayerInto(const Value& content);
    void handlePlayerOut(const Value& content);
    /// The details that were asked for: a list of [uid, name, shape, level, rank, army group].
    void getBasePlayerInfo(const Value& rows);
    /// The uids of everyone on the base.
    void getAllPlayer(const Value& uids);

private:
    /// Lists and draws the players already met, and asks the server about the others.
    void welcome(const std::vector<int>& uids);
};

/// The state of a walk within an area and of the talk at its end.
struct TextMoveData : PerLogin<TextMoveData> {
    bool isMoving = false;
    std::vector<Value> clientData;
    int moveCount = 0;
};

} // namespace velbor
