/*
 * Reads a slot's latest record as a view, a set of lamps and a running time. updateQueue replaces
 * the record and tick ages it by one second; both then have the lamps worked out anew. The view
 * and the expiry are not stored but derived from the record at each call.
 */
#include "screens/caravan/slots/zuv_queue.h"

namespace velbor {
namespace {

// Slots count from 0, so this is the fourth one.
constexpr int firstRentedSlot = 3;
constexpr qint64 rentSeconds = 72 * 3600;

} // namespace

void ZUVQueue::init(bool isFriendsHouse) {
    isfriends = isFriendsHouse;
    last = {};
    lit = {};
}

void ZUVQueue::updateQueue(const SlotRecord& data) {
    last = data;
    lit = {};
    if (!last.hasVehicle() || last.seat_id.isEmpty())
        return;
    // Loaded, it may be sped up, until it has arrived.
    lit.jiasu = isOwn() && last.goods_id != 0 && last.remain_time > 0;
    evaluateLamps();
}

void ZUVQueue::tick() {
    if (!isMoving())
        return;
    --last.remain_time;
    evaluateLamps();
    // evaluateLamps returns early at 0 and leaves the lamps as they were, so the speed-up lamp
    // must be put out here.
    if (last.remain_time == 0)
        lit.jiasu = false;
}

SlotView ZUVQueue::view() const {
    if (last.seat_id.isEmpty())
        return SlotView::noSeat;
    if (!last.hasVehicle())
        return SlotView::noVehicle;
    if (last.goods_id == 0)
        return last.curmile >= leastMileageForRun ? SlotView::idle : SlotView::wornOut;
    return last.remain_time > 0 ? SlotView::underWay : SlotView::arrived;
}

bool ZUVQueue::isMoving() const {
    // With 100 seconds left and the next stop at 98, two ticks pass and the caravan then stands at
    // 98.
    return view() == SlotView::underWay && last.status.halted == 0 && last.remain_time > last.status.nextStop();
}

/// Lighting a lamp puts out the other of its socket: speed-up or refuel, maintenance or repair. A caravan that has
/// arrived changes nothing, and neither does a halt flag other than 0 and 1.
void ZUVQueue::evaluateLamps() {
    const int left = last.remain_time;
    const ServicePoints& points = last.status;
    const int stop = points.nextStop();
    const auto lightRepair = [this] {
        lit.weixiu = true;
        lit.baoyang = false;
        lit.jiasu = false;
    };
    const auto lightRefuel = [this] {
        lit.weishi = true;
        lit.jiasu = false;
    };
    if (left == 0)
        return;
    if (points.halted == 0) {
        if (isOwn()) {
            lit.jiasu = true;
            lit.weishi = false;
        }
        // The service points are compared with the time left, so a maintenance point of 600 lights
        // its lamp from 600 seconds downwards. The stop is tested afterwards, so that a repair can
        // replace this lamp.
        if (left <= points.maintenance) {
            lit.baoyang = true;
            lit.weixiu = false;
        }
        if (left <= stop)
            left == points.repair ? lightRepair() : lightRefuel();
    } else if (points.halted == 1) {
        stop == points.repair ? lightRepair() : lightRefuel();
    }
}

std::optional<qint64> ZUVQueue::expiry() const {
    const bool isTold = view() == SlotView::idle || (view() == SlotView::noVehicle && isOwn());
    if (parknum < firstRentedSlot || !isTold)
        return std::nullopt;
    // A parktime of 1700000000 runs out at 1700259200.
    return last.parktime + rentSeconds;
}

} // namespace velbor
