/*
 * Runs the setup of a trade run in two steps. startFrom() stores the start town and asks for
 * vehicles, setFreeCardata() shows them and asks for the towns in reach, and setCityList() lists
 * those. sendTo() takes the chosen town and switches to the second step, where StarJiaoYi() sends
 * the deal and clears up. The choices live in transportData and SelectCarInfo, and a saveCityID of
 * 0 means that no setup is under way.
 */
#include "screens/caravan/setup/jiaoyi_ui.h"

#include "data/caravan/queryinfo.h"
#include "data/records.h"
#include "net/requests/caravan.h"
#include "screens/caravan/caravan_guide.h"
#include "widgets/game_comp_event.h"
#include "widgets/tips/tips.h"

namespace velbor {

// It stands where the newbie guide's arrow finds the map link and the confirm button.
jiaoyiUI::jiaoyiUI()
    : Window({.at = {140, 60}, .size = {960, 536}, .title = caravanText("setupTitle"), .onClose = [this] {
                  clear();
                  sendZqbtn(*this);
              }}) {
    attachItemTip(goodsimg);
    on(GameCompEvent::CLICKCAR, [this](const Event& event) { showSelectedVehicle(event.param["carid"].toString()); });
    clear();
}

// Both steps share one window. Each shows its own vehicle list, and the confirm button belongs to
// the destination step alone.
void jiaoyiUI::init(Mode mode) {
    show();
    dest.setVisible(mode == startMode);
    carlist.setVisible(mode == startMode);
    endCity.setVisible(mode == destinationMode);
    carlist2.setVisible(mode == destinationMode);
    queding.setVisible(mode == destinationMode);
}

void jiaoyiUI::startFrom(int cityId) {
    auto& state = transportData::get();
    const int goods = Queryinfo::queryGoodsID(cityId);
    // Set before the requests go out, since setFreeCardata() drops a reply while this is 0.
    state.saveCityID = cityId;
    cityListbtn.setSelectedIndex(-1);
    init(startMode);
    Ps_CToS::c2s_StartCT_msg(state.currfriendid, state.seat_id, cityId, goods, 0);
    Ps_CToS::c2s_get_Free_car(state.currfriendid, 0, goods);
}

void jiaoyiUI::sendTo(int cityId) {
    auto& state = transportData::get();
    state.endCityId = cityId;
    // The entry's offset in cityList serves as its index in the list box, because setCityList()
    // fills both in the same order. A town that is not listed leaves the selection alone.
    if (const CityPrice* entry = findBy(cityList, &CityPrice::id, cityId))
        cityListbtn.setSelectedIndex(static_cast<int>(entry - cityList.data()));
    carlist2.anyData();
    init(destinationMode);
    Ps_CToS::c2s_get_arrive_city(state.currfriendid, SelectCarInfo::get().sead_id, cityId, state.saveCityID,
        Queryinfo::queryGoodsID(state.saveCityID));
}

void jiaoyiUI::setFreeCardata(const Value& content) {
    const auto& state = transportData::get();
    // The player has closed the setup since it asked.
    if (state.saveCityID == 0)
        return;
    // A new list of vehicles voids the earlier pick, so mayPickDestination() refuses until one is
    // picked again.
    showSelectedVehicle(std::nullopt);
    carlist.getCarData(content);
    citystName.setText(Queryinfo::cityName(state.saveCityID));
    curr_goods_id = Queryinfo::queryGoodsID(state.saveCityID);
    goodimgid = Queryinfo::querygoodimgID(state.saveCityID);
    // Without goods to trade the towns in reach are not asked for, and the 0 kept in goodimgid
    // makes mayPickDestination() refuse as well.
    if (goodimgid == 0) {
        goodsimg.destroy();
        return caravanNotice("jiaoyiui1");
    }
    goodsimg.ShowObject(goodimgid, 0, 0);
    Ps_CToS::c2s_get_arrive_citylist(
        state.currfriendid, SelectCarInfo::get().sead_id, state.saveCityID, curr_goods_id, 0);
}

void jiaoyiUI::setCityList(const Value& content) {
    cityList = recordsOf(content["rece_citys"].items(), [](const Value& row) {
        return CityPrice{row[0].toInt(), row[1].toString(), row[2].toInt()};
    });
    // clear() empties this shared copy but leaves cityList, which goes on matching the items of
    // the list box.
    transportData::get().endCityInfo = cityList;
    QStringList names;
    for (const CityPrice& city : cityList)
        names << city.name;
    cityListbtn.setItems(names);
}

void jiaoyiUI::clear() {
    hide();
    carlist.clear();
    carlist2.clear();
    showSelectedVehicle(std::nullopt);
    citystName.setText({});
    cityListbtn.setSelectedIndex(-1);
    // Marks the setup as closed, so that a vehicle reply still on its way is ignored.
    transportData::get().saveCityID = 0;
    transportData::get().endCityInfo.clear();
    SelectCarInfo::get().sead_id.clear();
}

void jiaoyiUI::showSelectedVehicle(const std::optional<QString>& kind) {
    hasVehicle = kind.has_value();
    tscar.showKind(kind.value_or(QString{}));
}

bool jiaoyiUI::mayPickDestination(const char* noGoodsKey, const char* noVehicleKey) const {
    if (goodimgid != 0 && hasVehicle)
        return true;
    // When both are missing, the notice about the goods comes first.
    caravanNotice(goodimgid == 0 ? noGoodsKey : noVehicleKey);
    return false;
}

void jiaoyiUI::onCityListed(int index) {
    if (mayPickDestination("jiaoyiui2", "jiaoyiui3"))
        sendTo(cityList.at(index).id);
    else
        cityListbtn.setSelectedIndex(-1);
}

void jiaoyiUI::onPickOnMap() {
    if (!mayPickDestination("jiaoyiui5", "jiaoyiui6"))
        return;
    // Hides without clear(), so that the start town and the vehicle are kept while the player
    // picks a destination on the map.
    hide();
    sendZqbtn(*this);
    dispatch({.type = selectCity});
}

void jiaoyiUI::StarJiaoYi() {
    const auto& state = transportData::get();
    // With no quantity set nothing is sent, and the window stays open with its choices.
    if (carlist2.quantity() <= 0)
        return caravanNotice("jiaoyiui4");
    // Has to be sent before clear(), which wipes the start town and the vehicle id used here.
    Ps_CToS::c2s_jianli_Transaction(state.currfriendid, SelectCarInfo::get().sead_id, curr_goods_id,
        carlist2.quantity(), state.saveCityID, state.endCityId);
    clear();
    sendZqbtn(*this, SlotListCall::afterTrade);
    CaravanGuide::tradeConfirmed();
}

} // namespace velbor
