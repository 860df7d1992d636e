#pragma once

#include "core/value.h"

namespace velbor {

inline constexpr int parkingSlotCount = 5;
/// A vehicle with less mileage left is worn out.
inline constexpr int leastMileageForRun = 30;

/// The slot that the first two characters of a seat's id name.
std::optional<int> slotIndexOf(const QString& seatId);

/// Where on its way a caravan needs service. The points are values of its countdown; 0 is none.
struct ServicePoints {
    int refuel = 0;
    int repair = 0;
    int maintenance = 0;
    /// 0 while it runs, 1 while it stands.
    int halted = 0;

    int nextStop() const { return std::max(refuel, repair); }
};

/// One parking slot, as a row of a reply's `queue_list` describes it.
struct SlotRecord {
    QString seat_id;
    /// The vehicle's kind, as the server wrote it.
    QString tool_id;
    int goods_id = 0;
    int goods_count = 0;
    int leave_city = 0;
    int arrive_city = 0;
    /// In seconds.
    int remain_time = 0;
    int curr_oiles = 0;
    ServicePoints status;
    /// When the seat was bought, in seconds since 1970.
    int parktime = 0;
    int goodprice = 0;
    /// The mileage left.
    int curmile = 0;

    void init(const Value& row);
    bool hasVehicle() const { return !tool_id.isEmpty() && tool_id != "0"; }
};

/// The records of a reply's `queue_list`; none when that holds a refusal.
std::vector<SlotRecord> slotRecordsOf(const Value& content);

} // namespace velbor
