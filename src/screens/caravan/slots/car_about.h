#pragma once

#include "screens/caravan/caravan_parts.h"
#include "widgets/window.h"

namespace velbor {

/// The figures of one parked vehicle, which can be refuelled, maintained or discarded here.
class carAbout final : public Window {
public:
    enum Service { maintained = 0, refuelled = 1 };

    carAbout();

    void setData(const Value& content);
    /// That seat's vehicle has been serviced; it need not be the one shown.
    void setBJData(Service service, const QString& seat);

private:
    Button& addService(const QString& name, int column, const char* labelKey, Action action);
    void showFuel(double fuel);
    /// In whole percent.
    void showReliability(int percent);
    void onDiscard();
    void close();

    QString seat_id;
    Value maxFuel;

    Picture& well = add<Picture>("well", {.at = {margin, top}, .size = {332, 258}, .source = "panel"});
    VehiclePicture& carimg = well.add<VehiclePicture>("carimg", {.at = {14, 4}, .size = {140, 80}});
    Label& carname = well.add<Label>("carname", {.at = {170, 4}, .size = {152, 80}, .style = theme::heading});
    Label& speed = addFact(well, "speed", "factSpeed", {16, 84}, 300);
    Label& naili = addFact(well, "naili", "factFuel", {16, 112}, 300);
    Label& guzhang = addFact(well, "guzhang", "factFaults", {16, 140}, 300);
    Label& naijiu = addFact(well, "naijiu", "factDurability", {16, 168}, 300);
    Label& rongliang = addFact(well, "rongliang", "factCapacity", {16, 196}, 300);
    Label& daylirun = addFact(well, "daylirun", "factDailyProfit", {16, 224}, 300);
    Button& ws;
    Button& by;
    Button& dq;
};

} // namespace velbor
