#pragma once

#include "data/caravan/select_car_info.h"
#include "screens/caravan/vehicle_card.h"
#include "stage/controls/button.h"
#include "stage/row.h"

namespace velbor {

/// One place of the vehicle picker.
class SelectCar final : public VehicleCard {
public:
    SelectCar() : VehicleCard(270) {}

    FreeVehicle vehicle;
    Picture& mark = add<Picture>("mark", {.at = {-4, -4}, .source = "images/Transport/chosen.png", .visible = false});
};

/// The first half of the trade setup: the house's free vehicles, three to a page. A pick goes into `SelectCarInfo`
/// and is announced with a bubbling "clickcar".
class jiaoyiDetails1 final : public Node {
public:
    jiaoyiDetails1();

    void getCarData(const Value& content);
    void clear();

private:
    static constexpr int perPage = 3;

    void turnTo(int page);
    void showPage();
    void select(const FreeVehicle& vehicle);

    std::vector<FreeVehicle> arr;
    /// Counted from 0.
    int curPage = 0;

    Picture& well = add<Picture>("well", {.size = {912, 324}, .source = "panel"});
    Row<SelectCar>& car = add<Row<SelectCar>>("car", {.at = {60, 42}, .count = perPage, .pitch = 268});
    Label& emptyNote = add<Label>("emptyNote",
        {.at = {0, 150}, .size = {912, 40}, .text = caravanText("setupNoVehicle"), .align = Align::centre});
    Button& _prePage =
        add<Button>("_prePage", {.at = {8, 154}, .skin = "arrowLeft", .onTap = [this] { turnTo(curPage - 1); }});
    Button& _nextPage =
        add<Button>("_nextPage", {.at = {860, 154}, .skin = "arrowRight", .onTap = [this] { turnTo(curPage + 1); }});
};

} // namespace velbor
