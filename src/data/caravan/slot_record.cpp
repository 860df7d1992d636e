/*
 * Reads parking slots from reply rows by fixed column. A missing column reads as 0 or "", so a
 * short row still gives a record.
 */
#include "data/caravan/slot_record.h"

#include "data/records.h"

namespace velbor {

std::optional<int> slotIndexOf(const QString& seatId) {
    const QString digits = seatId.left(2);
    const int index = toInt(digits);
    // "03" gives slot 3 and "05" is refused. "-1" passes isInteger, so the sign needs its own
    // check, and a single digit is too short.
    if (digits.size() < 2 || !isInteger(digits) || index < 0 || index >= parkingSlotCount)
        return std::nullopt;
    return index;
}

void SlotRecord::init(const Value& row) {
    seat_id = row[0].toString();
    tool_id = row[1].toString();
    goods_id = row[2].toInt();
    goods_count = row[3].toInt();
    leave_city = row[4].toInt();
    arrive_city = row[5].toInt();
    remain_time = row[6].toInt();
    curr_oiles = row[7].toInt();
    // Column 8 is a list of its own, in the order of the fields of ServicePoints. Column 9 is not
    // read.
    status = {row[8][0].toInt(), row[8][1].toInt(), row[8][2].toInt(), row[8][3].toInt()};
    parktime = row[10].toInt();
    goodprice = row[11].toInt();
    curmile = row[12].toInt();
}

std::vector<SlotRecord> slotRecordsOf(const Value& content) {
    return recordsOf<SlotRecord>(content["queue_list"]);
}

} // namespace velbor
