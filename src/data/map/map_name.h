#pragma once

#include "data/map/map_pos.h"

#include <QString>

#include <vector>

/// The fixed facts about the maps: 1 is the world map, 2 the home base, and from 3 on come the areas.
namespace velbor::MapName {

inline constexpr int WORLD_ID = 1;
inline constexpr int BASE_ID = 2;
inline constexpr int FIRST_AREA_ID = 3;
/// The spot of every map that leads out to the world map.
inline constexpr int WORLD_ENTRANCE = 99;

// The background files.
inline constexpr auto WORLD = "World.jpg";
inline constexpr auto BASE = "cityBGTotal.jpg";
inline constexpr auto TAOHUA = "XiaoShanCun.jpg";
inline constexpr auto ZHAOCUN = "gucheng.jpg";
inline constexpr auto HUAPING = "wuchao.jpg";
inline constexpr auto LICUN = "shouchun.jpg";
inline constexpr auto TUQIAO = "shiji.jpg";
inline constexpr auto BaiYangDian = "xinye.jpg";
inline constexpr auto XiaoJia = "huarongdao.jpg";
inline constexpr auto RanZhuang = "nanjun.jpg";
inline constexpr auto ZaoZhuang = "xiaojiujia.jpg";
inline constexpr auto YANGCUN = "hanzhong.jpg";
inline constexpr auto QingFeng = "xuchang.jpg";
inline constexpr auto JiGong = "baidicheng.jpg";
inline constexpr auto TaiPing = "TaiPing.jpg";
inline constexpr auto HeiFeng = "HeiFeng.jpg";
inline constexpr auto TianChi = "TianChi.jpg";
inline constexpr auto ChangWan = "ChangWan.jpg";
inline constexpr auto ShiNan = "ShiNan.jpg";
inline constexpr auto HongYan = "HongYan.jpg";
inline constexpr auto PingYang = "PingYang.jpg";

/// The tables are constants, and need no filling; the login calls this once all the same.
inline void init() {}

/// A map's background file; "" for an unknown map.
QString mapDic(int mapId);
/// The spot that stands for a map on the world map; 0 when it has none.
int worldIndex(int mapId);
/// A map's place name; "" for the world map and for an unknown one.
QString allMapNames(int mapId);

/// The steps of a walk: out of the present map, across the world map, and to the destination.
std::vector<MapPos> getAutoPath(MapPos cur, MapPos des);

} // namespace velbor::MapName
