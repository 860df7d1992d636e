/*
 * Fills the trip window from a server reply and offers two actions on that trip: arriving at once,
 * or calling it off after a confirmation. The seat id taken from the reply ties the window to its
 * caravan. Later speed-up records are matched against it, and both actions name it.
 */
#include "screens/caravan/slots/trans_message.h"

#include "data/caravan/queryinfo.h"
#include "data/caravan/time_format.h"
#include "data/caravan/transport_data.h"
#include "net/requests/caravan.h"
#include "screens/caravan/slots/transport_one_ui.h"
#include "shell/alert_show.h"

namespace velbor {
namespace {

constexpr std::array<QPointF, parkingSlotCount> posCarMs{{{780, 5}, {780, 10}, {780, 85}, {780, 140}, {780, 220}}};

QString nameOfCity(const Value& id) {
    return Queryinfo::cityName(id.toInt(), "transportmd", "transmessage", 1);
}

} // namespace

transMessage::transMessage()
    : Window(
          {.size = {380, 416}, .title = caravanText("tripTitle"), .onClose = [this] { close(); }, .visible = false}) {
    closeButton().setName("closebtn2");
    yunsuan.setStyle(theme::highlight);
    jiasubtn.onTap([this] { offerSpeedUp(seat_id, "只要 10 个元宝就能瞬间到达,您确定吗？"); });
}

void transMessage::setData(const Value& content) {
    const Value trip = content["queue_infos"];
    seat_id = content["seat_id"].toString();
    carname.setText(trip["tool_name"].toString());
    carimg.showKind(trip["tool_id"].toString());
    goodname.setText(trip["goods_name"].toString());
    startend.setText(nameOfCity(trip["leave_city"]) + "--" + nameOfCity(trip["arrive_city"]));
    cPrice.setText(trip["goods_price"].toString());
    sPrice.setText(trip["sale_price"].toString());
    // Income here is the gross sale, with the buying price left in: 20 goods at 150 show 3000.
    yunsuan.setText(str(trip["goods_count"].toNumber() * trip["sale_price"].toNumber()));
    showTimeLeft(trip["remain_time"].toInt());
    // An id that matches no slot falls back to the first entry, (780, 5).
    setPos(posCarMs.at(slotIndexOf(seat_id).value_or(0)));
}

void transMessage::jiasuBack(const SlotRecord& record) {
    if (record.seat_id == seat_id)
        showTimeLeft(record.remain_time);
}

void transMessage::showTimeLeft(int seconds) {
    shijian.setText(timeFormat::secondsToTimeFormat(seconds));
    // Zero seconds means that the caravan has arrived, which leaves nothing to speed up.
    jiasubtn.setEnabled(seconds != 0);
}

void transMessage::close() {
    hide();
    jiasubtn.setEnabled(true);
}

void transMessage::onCancelTrip() {
    // The seat is copied when the question opens, so a setData for another trip meanwhile cannot
    // change which one is cancelled.
    const auto cancel = [this, seat = seat_id] {
        Ps_CToS::c2s_del_jiaoyi(transportData::get().currfriendid, seat);
        close();
    };
    AlertShow::pop(
        caravanText("transmessage11"), {.sureLabel = caravanText("transmessage12"), .onSure = cancel, .owner = this});
}

} // namespace velbor
