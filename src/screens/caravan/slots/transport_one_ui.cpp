/*
 * Draws one parking row from the ZUVQueue it owns and turns taps into requests or dialogs. A new
 * record enters through setUpdatedata, which redraws the whole row and restarts the countdown;
 * each tick then advances the queue and repeats showState alone. Taps leave the queue as it is, so
 * the row changes when a record arrives, a second passes or init empties it.
 */
#include "screens/caravan/slots/transport_one_ui.h"

#include "data/caravan/queryinfo.h"
#include "data/caravan/time_format.h"
#include "data/caravan/transport_data.h"
#include "net/requests/caravan.h"
#include "screens/caravan/caravan_guide.h"
#include "widgets/currency.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/dialogs/simple_comsume_dialog.h"
#include "widgets/tips/game_tips_manager.h"

namespace velbor {
namespace {

// In gold.
constexpr int speedUpPrice = 10;
constexpr int slotPrice = 20;

/// The row's clips rest on frame 1 and loop from frame 2.
void setRunning(Clip& clip, bool running) {
    // showState comes here every second, so a clip that already plays is left alone. Sending it to
    // frame 2 each time would keep cutting its loop short.
    if (!running)
        clip.gotoAndStop(1);
    else if (!clip.isPlaying())
        clip.gotoAndPlay(2);
}

} // namespace

// Shared by the row's lamp and the trip window. It opens the dialog with an order that names the
// seat, and sends no request itself.
void offerSpeedUp(const QString& seatId, const QString& question) {
    CommonDialogManager::get().showSimpleDialog(
        SimpleBuyData::TYPE_TRANSPORT_ADDSPEED, question, SimpleBuyOrder{.seat_id = seatId});
}

// These three lamps are references without an initialiser in the class, so they must be bound
// here. psState is declared before them and thus already exists when addLamp puts them into it.
TransportOneUI::TransportOneUI(int parknum)
    : queue(parknum),
      weishi(addLamp("weishi", 0, "lampRefuel", request(Ps_CToS::c2s_use_jiayou))),
      baoyang(addLamp("baoyang", 1, "lampMaintain", request(Ps_CToS::c2s_use_baoyang))),
      weixiu(addLamp("weixiu", 1, "lampRepair", request(Ps_CToS::c2s_use_weixiu))) {
    plate.add<Label>("number",
        {.at = {4, 0}, .size = {38, 72}, .text = str(parknum + 1), .style = theme::title, .align = Align::centre});
    listenToVehicle();
    listenToTrip();
    // This comes last because it redraws the row and so touches every part made above.
    init();
}

Button& TransportOneUI::addAction(const QString& name, const char* labelKey, const QString& skin, Action action) {
    return add<Button>(
        name, {.at = {424, 13}, .size = {156, 48}, .label = caravanText(labelKey), .skin = skin, .onTap = action});
}

Label& TransportOneUI::addRemark(const QString& name, const char* key, const TextStyle& style, QRectF box) {
    return add<Label>(name, {.at = box.topLeft(), .size = box.size(), .text = caravanText(key), .style = style});
}

// Sockets lie 58 apart, so socket 1 starts at x = 58. Two lamps of one socket cover the same
// place, which is why the queue puts one out when it lights the other.
Button& TransportOneUI::addLamp(const QString& name, int socket, const char* labelKey, Action action) {
    auto& lamp =
        psState.add<Button>(name, {.at = {socket * 58.0, 0}, .skin = "images/Transport/lamp_" + name + ".png"});
    lamp.add<Label>("caption", {.at = {0, 45},
                                   .size = {56, 20},
                                   .text = caravanText(labelKey),
                                   .style = theme::overlay,
                                   .align = Align::centre});
    onServiceTap(lamp, std::move(action));
    return lamp;
}

// Both ids are read when the action runs, not when it is made. The lamps are built before the row
// has a record, and the viewed house can change later. A caller that wants to send at once invokes
// the result directly, as in request(...)().
Action TransportOneUI::request(Service send) {
    return [this, send] { send(transportData::get().currfriendid, queue.record().seat_id); };
}

void TransportOneUI::listenToVehicle() {
    carimg.onTap([this] {
        if (queue.isOwn())
            request(Ps_CToS::c2s_car_message)();
    });
    // Tinted light blue under the pointer.
    carimg.onRollOver([this] { carimg.setEffects({.offset = {2, 2, 50}}); }, [this] { carimg.setEffects({}); });
}

void TransportOneUI::listenToTrip() {
    jiaoyimsg.onTap([this] {
        const SlotRecord& trip = queue.record();
        if (queue.isOwn())
            Ps_CToS::c2s_see_Transaction_details(
                transportData::get().currfriendid, trip.leave_city, trip.seat_id, trip.goods_id, 0);
    });
    // The frame appears under the same condition as the tap above works: in a friend's house the
    // trip neither lights up nor opens its details.
    jiaoyimsg.onRollOver([this] { kuang.setVisible(queue.isOwn()); }, [this] { kuang.hide(); });
    goodsimg.on(Event::rollOver, [this](const Event& event) {
        const SlotRecord& trip = queue.record();
        goodsimg.onRoll();
        GameTipsManager::get().showTips(TipsConst::TEST, goodsimg, Queryinfo::itemOfGoods(trip.goods_id),
            event.position, CaravanGoods{trip.goods_count, trip.goodprice});
    });
    goodsimg.on(Event::rollOut, [this](const Event&) {
        goodsimg.outRoll();
        GameTipsManager::get().removeTipsOf(goodsimg);
    });
}

// The owner must be set before the redraw, since the buttons shown depend on it. The empty record
// has no seat, so the row ends up locked and its countdown stopped.
void TransportOneUI::init() {
    queue.init(!transportData::get().isOwnHouse());
    setUpdatedata({});
}

// The queue comes first because both show methods read it. The countdown is restarted before
// showState, which stops it again for a caravan that does not move; in the other order a parked
// row would go on ticking. This is also how a caravan halted at a stop gets going again once a new
// record lets it.
void TransportOneUI::setUpdatedata(const SlotRecord& data) {
    queue.updateQueue(data);
    setTaps(Taps::listening);
    countdown.restart();
    showVehicle();
    showState();
}

// The record is kept, but its remaining time no longer falls. Only setUpdatedata starts the
// countdown and lets taps through again.
void TransportOneUI::queclear() {
    countdown.stop();
    setRunning(goodsRoad, false);
    setRunning(getMoney, false);
    setTaps(Taps::none);
}

/// What only a new record changes.
void TransportOneUI::showVehicle() {
    const SlotRecord& slot = queue.record();
    carimg.setVisible(slot.hasVehicle());
    carimg.showKind(slot.tool_id);
    psState.setVisible(slot.hasVehicle());
    startEnd.setText(Queryinfo::cityName(slot.leave_city) + "--" + Queryinfo::cityName(slot.arrive_city));
    if (const int item = Queryinfo::itemOfGoods(slot.goods_id))
        goodsimg.ShowObject(item, 0, 0);
    else
        goodsimg.destroy();

    // A tick can only turn a caravan under way into an arrived one, and neither has an expiry, so
    // this need not be repeated every second. When there is one, the remarks move up by 12 to make
    // room for its line.
    const auto expiry = queue.expiry();
    timelimit.setMarkup(expiry ? timeFormat::gettime(*expiry) : Markup{});
    for (Label* remark : {&buytip, &idletip})
        remark->setY(expiry ? -12 : 0);
}

// Runs after each record and each tick, so every part is set both ways and nothing stays behind
// from the previous view.
void TransportOneUI::showState() {
    const SlotView view = queue.view();
    lock.setVisible(view == SlotView::noSeat);
    for (Node* part : std::initializer_list<Node*>{&parktip, &newPark})
        part->setVisible(view == SlotView::noSeat && queue.isOwn());
    for (Node* part : std::initializer_list<Node*>{&buytip, &buycar})
        part->setVisible(view == SlotView::noVehicle && queue.isOwn());
    idletip.setVisible(view == SlotView::idle);
    // An idle vehicle shows either the start button or the reserved remark. In a friend's house
    // slot 0 gets the remark, while slot 2 there can be started by the visitor.
    bg.setVisible(view == SlotView::idle && !queue.isReserved());
    friendcar.setVisible(view == SlotView::idle && queue.isReserved());
    badcar.setVisible(view == SlotView::wornOut);
    showTrip();
    // Covers arrival as well as a halt at a service stop; the time shown then stays where it is.
    if (!queue.isMoving())
        countdown.stop();
}

void TransportOneUI::showTrip() {
    const bool isUnderWay = queue.view() == SlotView::underWay;
    const bool hasArrived = queue.view() == SlotView::arrived;
    jiaoyimsg.setVisible(isUnderWay || hasArrived);
    times.setText(isUnderWay ? timeFormat::secondsToTimeFormat(queue.record().remain_time) : QString{});
    getmoney.setVisible(hasArrived);
    setRunning(goodsRoad, isUnderWay);
    setRunning(getMoney, hasArrived);

    const SlotLamps lamps = queue.lamps();
    jiasu.setVisible(lamps.jiasu);
    weishi.setVisible(lamps.weishi);
    baoyang.setVisible(lamps.baoyang);
    weixiu.setVisible(lamps.weixiu);
}

// The order carries the slot number, as a slot that is not yet bought has no seat id to name.
void TransportOneUI::onBuyPark() {
    if (checkFunds(Currency::gold, slotPrice, caravanText("zuvqueueAs4")))
        CommonDialogManager::get().showSimpleDialog(SimpleBuyData::TYPE_TRANSPORT_BUYPARK, caravanText("zuvqueueAs5"),
            SimpleBuyOrder{.parknum = queue.index()});
}

void TransportOneUI::onBuyCar() {
    transportData::get().buycarSead_id = queue.record().seat_id;
    request(Ps_CToS::c2s_get_carVehicles)();
}

// The seat is stored in the shared data before the event goes out, because the screen reacts to
// pickStart by turning to the map, where the towns are chosen. Without leave to start, the row
// gives a notice and changes nothing.
void TransportOneUI::onStart() {
    auto& state = transportData::get();
    if (!state.mayStartRun())
        return caravanNotice(state.isOwnHouse() ? "zuvqueueAs7" : "zuvqueueAs8");
    CaravanGuide::endIfComplete();
    state.seat_id = queue.record().seat_id;
    sendZqbtn(*this, SlotListCall::pickStart);
}

void TransportOneUI::onSpeedUp() {
    if (!checkFunds(Currency::gold, speedUpPrice, caravanText("zuvqueueAs1")))
        return;
    // The dialog has to be open before the guide can put its prompt on it.
    offerSpeedUp(queue.record().seat_id, caravanText("zuvqueueAs2"));
    if (CaravanGuide::isRunning()) {
        CommonDialogManager::get().simpleDialog->createXSPrompt();
        CaravanGuide::speedUpOffered();
    }
}

// The guide moves on as soon as the request is sent, without waiting for the settlement.
void TransportOneUI::onCollect() {
    request(Ps_CToS::c2s_JieSuan)();
    CaravanGuide::incomeCollected();
}

} // namespace velbor
