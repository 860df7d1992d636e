#pragma once

#include "data/caravan/transport_data.h"
#include "screens/caravan/setup/quantity_panel.h"
#include "screens/caravan/setup/vehicle_picker.h"
#include "stage/controls/drop_down.h"
#include "widgets/window.h"
#include "widgets/wupin.h"

namespace velbor {

/// Sets up one trade (jiaoyi) run: first the vehicle and the destination, then the quantity.
class jiaoyiUI final : public Window, public ITradeSetup {
public:
    /// The player wants to pick the destination on the map.
    static constexpr auto selectCity = "selectCity";

    jiaoyiUI();

    /// Opens it for a run from that town, and asks for the town's price and the free vehicles.
    void startFrom(int cityId);
    /// Goes on to the quantity, and asks for that destination's figures.
    void sendTo(int cityId);
    void setFreeCardata(const Value& content) override;
    void setCityList(const Value& content) override;
    /// Hides it and forgets the run.
    void clear();

    enum Mode { startMode = 0, destinationMode = 1 };
    /// Shows it for picking the vehicle, or for the quantity.
    void init(Mode mode);

    jiaoyiDetails2& carlist2 = add<jiaoyiDetails2>("carlist2", {.at = {margin, 188}});

private:
    void showSelectedVehicle(const std::optional<QString>& kind);
    bool mayPickDestination(const char* noGoodsKey, const char* noVehicleKey) const;
    void onCityListed(int index);
    void onPickOnMap();
    void StarJiaoYi();

    int curr_goods_id = 0;
    int goodimgid = 0;
    bool hasVehicle = false;
    /// The entries of the drop-down.
    std::vector<CityPrice> cityList;

    Picture& route = add<Picture>("route", {.at = {margin, 64}, .source = "images/Transport/route.png"});
    Label& citystName = route.add<Label>(
        "citystName", {.at = {18, 32}, .size = {140, 44}, .style = theme::title.sized(24), .align = Align::centre});
    wupin& goodsimg = route.add<wupin>("goodsimg", {.at = {176, 24}});
    VehiclePicture& tscar = route.add<VehiclePicture>("tscar", {.at = {316, 12}, .size = {166, 96}});
    DropDown& cityListbtn = route.add<DropDown>("cityListbtn",
        {.at = {562, 32}, .size = {188, 44}, .prompt = caravanText("jiaoyiui7"), .onSelect = [this](int index) {
             onCityListed(index);
         }});
    Button& dest = route.add<Button>("dest",
        {.at = {762, 32}, .size = {140, 44}, .label = caravanText("setupOnMap"), .onTap = [this] { onPickOnMap(); }});
    Picture& endCity = route.add<Picture>("endCity", {.at = {770, 6}, .source = "images/Transport/destination.png"});
    jiaoyiDetails1& carlist = add<jiaoyiDetails1>("carlist", {.at = {margin, 188}});
    Button& queding = add<ButtonBigSizePublic>("queding",
        {.at = {380, 468}, .size = {200, 50}, .label = caravanText("setupConfirm"), .onTap = [this] { StarJiaoYi(); }});
};

} // namespace velbor
