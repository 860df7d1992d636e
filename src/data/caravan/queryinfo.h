#pragma once

#include <QString>

#include <array>

namespace velbor {

struct CityPrice;

/// A town of the caravan trade. Its id is that of its area map.
struct TradeCity {
    int id;
    int fromLevel;
    /// The goods that it sells and the item that stands for them; 0 when it sells none.
    int goodsId;
    int itemId;
};

/// Lookups of towns and goods. Each gives 0, "" or null for an id that it does not know.
namespace Queryinfo {

/// In the order in which they open.
inline constexpr std::array<TradeCity, 10> cities{{
    {2, 0, 0, 0},
    {4, 10, 1, 10000},
    {5, 15, 2, 10100},
    {6, 20, 3, 10001},
    {8, 25, 4, 10101},
    {9, 30, 5, 10002},
    {10, 35, 6, 10102},
    {12, 40, 7, 10003},
    {13, 45, 8, 10103},
    {14, 50, 9, 10004},
}};

int queryGoodsID(int cityid);
int querygoodimgID(int cityid);
int itemOfGoods(int goodsId);
/// One of the destinations on offer.
const CityPrice* QueryCity(int cityid);

/// A town's name in a bundle that numbers the ten in order: `<prefix><first>`, `<prefix><first + 1>` and so on.
QString cityName(int cityid, const char* bundle = "data", const char* prefix = "DataTrans", int first = 3);

} // namespace Queryinfo
} // namespace velbor
