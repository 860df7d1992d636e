#pragma once

#include "data/caravan/select_car_info.h"
#include "screens/caravan/vehicle_card.h"
#include "stage/controls/button.h"
#include "stage/row.h"

namespace velbor {

/// One place of the vehicle picker: the vehicle's picture, 80 by 60, with its name and figures beneath.
class SelectCar final : public Node {
public:
    static constexpr QSizeF placeSize{80, 60};

    SelectCar();

    void showVehicle(const VehicleCard::Figures& figures);

    FreeVehicle vehicle;
    /// Frames the place of the vehicle picked.
    Picture& mark = add<Picture>(
        "mark", {.at = {-4, -4}, .size = placeSize + QSizeF{8, 8}, .source = "row_selected", .visible = false});

private:
    static constexpr double factsWidth = 132;
    static constexpr double factsLeft = (placeSize.width() - factsWidth) / 2;

    Picture& plate = add<Picture>("plate", {.size = placeSize, .source = "panel"});
    VehiclePicture& img = add<VehiclePicture>("img", {.at = {4, 4}, .size = placeSize - QSizeF{8, 8}});
    Label& carname = add<Label>("carname", {.at = {factsLeft, placeSize.height() + 6},
                                               .size = {factsWidth, 28},
                                               .style = theme::heading,
                                               .align = Align::centre});
    Label& sudu = addFact(*this, "sudu", "factSpeed", {factsLeft, placeSize.height() + 36}, factsWidth);
    Label& rongliang = addFact(*this, "rongliang", "factCapacity", {factsLeft, placeSize.height() + 64}, factsWidth);
    Label& naijiu = addFact(*this, "naijiu", "factDurability", {factsLeft, placeSize.height() + 92}, factsWidth);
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
    Row<SelectCar>& car = add<Row<SelectCar>>("car", {.at = {216, 74}, .count = perPage, .pitch = 200});
    Label& emptyNote = add<Label>("emptyNote",
        {.at = {0, 150}, .size = {912, 40}, .text = caravanText("setupNoVehicle"), .align = Align::centre});
    Button& _prePage =
        add<Button>("_prePage", {.at = {8, 154}, .skin = "arrowLeft", .onTap = [this] { turnTo(curPage - 1); }});
    Button& _nextPage =
        add<Button>("_nextPage", {.at = {860, 154}, .skin = "arrowRight", .onTap = [this] { turnTo(curPage + 1); }});
};

} // namespace velbor
