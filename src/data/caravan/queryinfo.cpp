/*
 * Looks up the fixed table of towns and the destinations on offer. Entries are matched by id and
 * not by position, since the ids have gaps.
 */
#include "data/caravan/queryinfo.h"

#include "data/caravan/transport_data.h"
#include "data/records.h"
#include "shell/bundle.h"

namespace velbor::Queryinfo {

int queryGoodsID(int cityid) {
    const TradeCity* city = findBy(cities, &TradeCity::id, cityid);
    return city ? city->goodsId : 0;
}

int querygoodimgID(int cityid) {
    // A town without goods, or an unknown one, passes on 0; that finds the one entry with goods 0,
    // whose item is 0 too.
    return itemOfGoods(queryGoodsID(cityid));
}

int itemOfGoods(int goodsId) {
    const TradeCity* city = findBy(cities, &TradeCity::goodsId, goodsId);
    return city ? city->itemId : 0;
}

const CityPrice* QueryCity(int cityid) {
    return findBy(transportData::get().endCityInfo, &CityPrice::id, cityid);
}

QString cityName(int cityid, const char* bundle, const char* prefix, int first) {
    const TradeCity* city = findBy(cities, &TradeCity::id, cityid);
    // The town's position picks the text, not its id: town 8 stands at index 4, so the defaults
    // give the key "DataTrans7".
    return city ? Bundle{bundle}(prefix + str(first + (city - cities.data()))) : QString{};
}

} // namespace velbor::Queryinfo
