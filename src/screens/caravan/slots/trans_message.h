#pragma once

#include "data/caravan/slot_record.h"
#include "screens/caravan/caravan_parts.h"
#include "widgets/window.h"

namespace velbor {

/// The details of one caravan's trip. From here it can be made to arrive at once, or be called off.
class transMessage final : public Window {
public:
    transMessage();

    void setData(const Value& content);
    /// A speed-up has changed that slot, which need not be the one shown.
    void jiasuBack(const SlotRecord& record);

private:
    void showTimeLeft(int seconds);
    void onCancelTrip();
    void close();

    QString seat_id;

    Picture& well = add<Picture>("well", {.at = {margin, top}, .size = {332, 276}, .source = "panel"});
    VehiclePicture& carimg = well.add<VehiclePicture>("carimg", {.at = {14, 8}, .size = {150, 86}});
    Label& carname = well.add<Label>("carname", {.at = {176, 8}, .size = {146, 86}, .style = theme::heading});
    Label& goodname = addFact(well, "goodname", "factGoods", {16, 98}, 300);
    Label& startend = addFact(well, "startend", "factRoute", {16, 126}, 300);
    Label& shijian = addFact(well, "shijian", "factTimeLeft", {16, 154}, 300);
    Label& cPrice = addFact(well, "cPrice", "factBuyPrice", {16, 182}, 300);
    Label& sPrice = addFact(well, "sPrice", "factSalePrice", {16, 210}, 300);
    Label& yunsuan = addFact(well, "yunsuan", "factIncome", {16, 238}, 300);
    Button& jiasubtn = add<Button>("jiasubtn",
        {.at = {margin, 346}, .size = {160, 48}, .label = caravanText("tripArrive"), .skin = "bigBtnStyle"});
    Button& closebtn1 = add<Button>("closebtn1",
        {.at = {196, 346}, .size = {160, 48}, .label = caravanText("tripCancel"), .onTap = [this] { onCancelTrip(); }});
};

} // namespace velbor
