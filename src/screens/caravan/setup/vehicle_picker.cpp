/*
 * Lists the vehicles fit for a run, three to a page, and keeps one of them selected. `getCarData`
 * filters the reply and `showPage` fills the places and picks a vehicle, so turning a page also
 * changes the selection. Both that automatic pick and a tap end in `select`, which updates the
 * shared `SelectCarInfo`, the frames and any listeners.
 */
#include "screens/caravan/setup/vehicle_picker.h"

#include "data/caravan/slot_record.h"
#include "data/caravan/transport_data.h"
#include "data/records.h"
#include "widgets/game_comp_event.h"
#include "widgets/pagers.h"

namespace velbor {
namespace {

bool isUnfit(const FreeVehicle& vehicle) {
    // A house's first vehicle is its owner's alone.
    const bool isReserved = !transportData::get().isOwnHouse() && toNumber(vehicle.sead_id) == 1;
    return isReserved || vehicle.mileageLeft() < leastMileageForRun;
}

} // namespace

SelectCar::SelectCar() {
    setSize(placeSize);
}

void SelectCar::showVehicle(const VehicleCard::Figures& figures) {
    img.showKind(figures.kind);
    carname.setText(figures.name);
    sudu.setText(str(figures.speed));
    rongliang.setText(str(figures.capacity));
    naijiu.setText(str(figures.durability));
}

jiaoyiDetails1::jiaoyiDetails1() {
    well.add<Label>("heading", {.at = {0, 4},
                                   .size = {912, 34},
                                   .text = caravanText("setupPickVehicle"),
                                   .style = theme::heading,
                                   .align = Align::centre});
    // Each place reads its own `vehicle` at the moment of the tap, so refilling a page needs no
    // new handlers.
    for (SelectCar& place : car.all())
        place.onTap([this, &place] { select(place.vehicle); });
}

void jiaoyiDetails1::getCarData(const Value& content) {
    arr = recordsOf<FreeVehicle>(content["tool_list"]);
    // Filtered before paging, so unfit vehicles leave no gaps and don't count towards the pages.
    std::erase_if(arr, isUnfit);
    curPage = 0;
    showPage();
    emptyNote.setVisible(arr.empty());
}

void jiaoyiDetails1::clear() {
    arr.clear();
    curPage = 0;
    showPage();
    // `clear` leaves no list at all, which is not the same as a reply without vehicles, so the
    // note stays hidden.
    emptyNote.hide();
}

void jiaoyiDetails1::turnTo(int page) {
    // Both arrows stay visible on the first and last page, and a step past either end is ignored
    // here.
    if (page < 0 || page >= pageCount(static_cast<int>(arr.size()), perPage))
        return;
    curPage = page;
    showPage();
}

void jiaoyiDetails1::showPage() {
    const auto fill = [](SelectCar& place, const FreeVehicle& vehicle) {
        place.vehicle = vehicle;
        place.showVehicle({vehicle.carID, vehicle.carName, vehicle.speed, vehicle.maxSpace, vehicle.mileageLeft()});
    };
    // The last argument is the first record to show: page 1 starts at index 3.
    car.showEach(arr, fill, curPage * perPage);
    _prePage.setVisible(std::ssize(arr) > perPage);
    _nextPage.setVisible(std::ssize(arr) > perPage);
    // Without this return, `car[0]` would hand on a vehicle that isn't in the list.
    if (arr.empty())
        return;

    // A run that was started from a slot takes that slot's vehicle, on whatever page it is.
    const FreeVehicle* remembered = findBy(arr, &FreeVehicle::sead_id, std::exchange(transportData::get().seat_id, {}));
    // The remembered seat was emptied by the exchange, so it counts once; later page turns select
    // the first vehicle of the page. The same happens if that seat's vehicle was filtered out.
    select(remembered ? *remembered : car[0].vehicle);
}

void jiaoyiDetails1::select(const FreeVehicle& vehicle) {
    // Stored before the event goes out, so a listener that reads `SelectCarInfo` finds the new
    // pick.
    SelectCarInfo::get().select(vehicle);
    for (SelectCar& place : car.all())
        place.mark.setVisible(place.vehicle.sead_id == vehicle.sead_id);
    dispatch({.type = GameCompEvent::CLICKCAR,
        .param = Value::object({{"carid", vehicle.carID}, {"sead_id", vehicle.sead_id}}),
        .bubbles = true});
}

} // namespace velbor
