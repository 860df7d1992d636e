/*
 * Looks up a map's background and place name by its id, and splits a journey between maps into
 * steps. Both tables are read through one bounds check, so an id outside them gives "".
 */
#include "data/map/map_name.h"

#include <span>

namespace velbor::MapName {
namespace {

constexpr int lastMapOnWorld = 25;

// Both by map id.
constexpr const char* backgrounds[]{"", WORLD, BASE, TAOHUA, ZHAOCUN, HUAPING, LICUN, TUQIAO, BaiYangDian, XiaoJia,
    RanZhuang, ZaoZhuang, YANGCUN, QingFeng, JiGong, TaiPing, HeiFeng, ChangWan, ShiNan, HongYan, PingYang, ChangWan,
    ShiNan, HongYan, PingYang};
constexpr const char* placeNames[]{"", "", "军事基地", "桃花岭", "赵村", "花坪镇", "李村", "土桥", "军事基地", "白洋淀",
    "萧家庄", "冉庄", "枣庄", "阳村", "军事基地", "清风寨", "鸡公山", "太平镇", "黑风寨", "军事基地", "天池山", "长湾",
    "施南镇", "红岩镇", "平阳城"};

QString entryOf(std::span<const char* const> table, int mapId) {
    return mapId >= 0 && mapId < std::ssize(table) ? table[mapId] : "";
}

} // namespace

QString mapDic(int mapId) {
    return entryOf(backgrounds, mapId);
}

// The spots follow the map ids one behind: map 2 is spot 1, map 6 is spot 5.
int worldIndex(int mapId) {
    return mapId >= BASE_ID && mapId <= lastMapOnWorld ? mapId - 1 : 0;
}

QString allMapNames(int mapId) {
    return entryOf(placeNames, mapId);
}

// From {4, 2} to {6, 3} the steps are {4, 99}, {1, 5} and {6, 3}; within one map the destination
// is the only step.
std::vector<MapPos> getAutoPath(MapPos cur, MapPos des) {
    std::vector<MapPos> steps;
    if (cur.map != des.map) {
        // Someone who already stands at the way out needs no step to it.
        if (cur.map != WORLD_ID && cur.spot != WORLD_ENTRANCE)
            steps.push_back({cur.map, WORLD_ENTRANCE});
        if (des.map != WORLD_ID)
            steps.push_back({WORLD_ID, worldIndex(des.map)});
    }
    steps.push_back(des);
    return steps;
}

} // namespace velbor::MapName
