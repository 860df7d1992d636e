#include "screens/caravan/slots/transport_ui.h"

#include "data/caravan/transport_data.h"
#include "data/records.h"
#include "screens/caravan/caravan_guide.h"

namespace velbor {
namespace {

/// The key of the reason why a run was not started; null for a code that has none.
const char* refusalOfRun(const Value& code) {
    if (code == false || (code.isArray() && code.size() == 0))
        return "transportui8";
    switch (code.toInt()) {
    case -4:
        return "transportui1";
    case -2:
        return "transportui2";
    case -5:
        return transportData::get().isOwnHouse() ? "transportui4" : "transportui3";
    case -12:
        return "transportui5";
    case -13:
        return "transportui6";
    case -14:
        return "transportui7";
    default:
        return nullptr;
    }
}

} // namespace

// It stands where the newbie guide's arrow finds the first row's controls.
TransportUI::TransportUI()
    : Window(
          {.at = {190, 10}, .size = {750, 464}, .title = caravanText("slotsTitle"), .onClose = [this] { onClose(); }}) {
}

void TransportUI::reSetData(const Value& data) {
    for (const SlotRecord& record : slotRecordsOf(data))
        if (SlotRecord* held = findBy(qdata, &SlotRecord::seat_id, record.seat_id))
            *held = record;
}

void TransportUI::setqueuedata(const Value& data) {
    showRecords(slotRecordsOf(data));
}

void TransportUI::showRecords(const std::vector<SlotRecord>& records) {
    for (const SlotRecord& record : records)
        if (const auto index = slotIndexOf(record.seat_id))
            ps[*index].setUpdatedata(record);
}

bool TransportUI::apply(const Value& data) {
    reSetData(data);
    setqueuedata(data);
    return !slotRecordsOf(data).empty();
}

void TransportUI::queueListBack(const Value& data) {
    if (std::exchange(transportData::get().changuser, false)) {
        // The list of a house that has just been entered is the whole house.
        qdata = slotRecordsOf(data);
        std::erase_if(qdata, [](const SlotRecord& record) { return !slotIndexOf(record.seat_id); });
        for (TransportOneUI& row : ps.all())
            row.init();
        return showRecords(qdata);
    }
    // Otherwise it only brings news of the seats that the house holds. Only those are redrawn: the records of the
    // others are older than their countdowns.
    std::vector<SlotRecord> held = slotRecordsOf(data);
    std::erase_if(
        held, [this](const SlotRecord& record) { return !findBy(qdata, &SlotRecord::seat_id, record.seat_id); });
    reSetData(data);
    showRecords(held);
}

void TransportUI::jianlijiaoyi(const Value& target) {
    if (const char* key = apply(target) ? "transportui9" : refusalOfRun(target["queue_list"]))
        caravanNotice(key);
}

void TransportUI::setParkdata(const Value& target) {
    caravanNotice(apply(target) ? "transportui17" : "transportui18");
}

void TransportUI::setBuyCardata(const Value& target) {
    const char* refusal = target["status"] == -9 ? "transportui15" : "transportui16";
    caravanNotice(apply(target) ? "transportui14" : refusal);
}

void TransportUI::delCarBack(const Value& target) {
    const QString seat = std::exchange(transportData::get().delSeat_id, {});
    if (target["dice_stat"] != true)
        return caravanNotice("transportui11");
    caravanNotice("transportui10");

    // An id of one character says that the seat went with its vehicle.
    if (target["queue_list"][0][0].toString().size() != 1) {
        apply(target);
    } else if (const auto index = slotIndexOf(seat)) {
        takeBy(qdata, &SlotRecord::seat_id, seat);
        ps[*index].init();
    }
}

void TransportUI::delJiaoyiBack(const Value& target) {
    caravanNotice(target["stat"] == true ? "transportui12" : "transportui13");
    apply(target);
}

void TransportUI::JieSuanComplete(const Value& target) {
    bool hasIncome = false;
    for (const char* source : {"my_click", "my_self", "my_operate"}) {
        if (const Value entry = target["complete_stat"][source]; entry.size() > 0) {
            settlements.addIncome(entry);
            hasIncome = true;
        }
    }
    if (const auto index = slotIndexOf(target["seat_id"].toString()); index && hasIncome)
        settlements.spillGold(*index);
    apply(target);
}

void TransportUI::clearCar() {
    for (TransportOneUI& row : ps.all())
        row.queclear();
}

void TransportUI::onClose() {
    sendZqbtn(*this);
    CaravanGuide::endIfComplete();
}

} // namespace velbor
