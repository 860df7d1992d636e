/*
 * Shows one parked vehicle and sends the requests to refuel, maintain or discard it. `setData`
 * stores the seat and the fuel limit, which the buttons and later service replies rely on.
 * `setBJData` then updates the figures without a fresh record, through the same two helpers that
 * `setData` uses.
 */
#include "screens/caravan/slots/car_about.h"

#include "data/caravan/slot_record.h"
#include "data/caravan/transport_data.h"
#include "net/requests/caravan.h"

namespace velbor {
namespace {

constexpr std::array<QPointF, parkingSlotCount> posCarAb{{{125, 3}, {125, 15}, {125, 90}, {125, 160}, {125, 250}}};
constexpr int fullyReliable = 100;

int viewedHouse() {
    return transportData::get().currfriendid;
}

} // namespace

// The button actions read `seat_id` when tapped, so they apply to whichever vehicle `setData`
// showed last.
carAbout::carAbout()
    : Window(
          {.size = {380, 396}, .title = caravanText("vehicleTitle"), .onClose = [this] { close(); }, .visible = false}),
      ws(addService("ws", 0, "carabout1", [this] { Ps_CToS::c2s_use_jiayou(viewedHouse(), seat_id); })),
      by(addService("by", 1, "carabout2", [this] { Ps_CToS::c2s_use_baoyang(viewedHouse(), seat_id); })),
      dq(addService("dq", 2, "carabout3", [this] { onDiscard(); })) {}

Button& carAbout::addService(const QString& name, int column, const char* labelKey, Action action) {
    auto& button =
        add<Button>(name, {.at = {margin + column * 114, 328}, .size = {104, 46}, .label = caravanText(labelKey)});
    onServiceTap(button, std::move(action));
    return button;
}

void carAbout::setData(const Value& content) {
    const Value vehicle = content["vehicle_infos"];
    seat_id = content["seat_id"].toString();
    // Must be set before `showFuel`, which uses it for both the text and the button.
    maxFuel = vehicle["max_oiles"];
    carname.setText(vehicle["car_name"].toString());
    carimg.showKind(vehicle["car_id"].toString());
    speed.setText(vehicle["speed"].toString());
    naijiu.setText(str(vehicle["curr_miles"].toInt()) + "/" + vehicle["max_miles"].toString());
    rongliang.setText(vehicle["load"].toString());
    daylirun.setText(vehicle["day_profit"].toString());
    showFuel(vehicle["curr_oiles"].toNumber());
    showReliability(truncated(vehicle["curr_relia"].toNumber()));
    dq.setVisible(transportData::get().isOwnHouse());
    // A seat without a slot index falls back to the first position.
    setPos(posCarAb.at(slotIndexOf(seat_id).value_or(0)));
}

void carAbout::setBJData(Service service, const QString& seat) {
    // A reply may arrive after another vehicle has been opened, and must not change that one's
    // figures.
    if (seat != seat_id)
        return;
    if (service == refuelled)
        showFuel(maxFuel.toNumber());
    else
        showReliability(fullyReliable);
}

void carAbout::showFuel(double fuel) {
    naili.setText(str(truncated(fuel)) + "/" + maxFuel.toString());
    // Compares the exact amount, not the truncated one: 59.5 of 60 reads "59/60" and can still be
    // filled up.
    ws.setEnabled(fuel < maxFuel.toNumber());
}

void carAbout::showReliability(int percent) {
    // Shown as the chance of faults, so a reliability of 85 reads "15%".
    guzhang.setText(str(fullyReliable - percent) + "%");
    by.setEnabled(percent != fullyReliable);
}

void carAbout::onDiscard() {
    if (!transportData::get().isOwnHouse())
        return caravanNotice("carabout4");
    // Kept apart from the shared `seat_id`, which `close` empties below.
    transportData::get().delSeat_id = seat_id;
    Ps_CToS::c2s_del_tool(viewedHouse(), seat_id);
    close();
}

void carAbout::close() {
    hide();
    // The vehicle picker preselects the seat held here, so leaving it set would carry this vehicle
    // into a later trade.
    transportData::get().seat_id.clear();
}

} // namespace velbor
