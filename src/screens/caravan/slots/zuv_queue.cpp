#include "screens/caravan/slots/zuv_queue.h"

namespace velbor {
namespace {

constexpr int firstRentedSlot = 3;
constexpr qint64 rentSeconds = 72 * 3600;

} // namespace

void ZUVQueue::init(bool isFriendsHouse) {
    isfriends = isFriendsHouse;
    last = {};
}

void ZUVQueue::tick() {
    if (isMoving())
        --last.remain_time;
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
    return view() == SlotView::underWay && last.status.halted == 0 && last.remain_time > last.status.nextStop();
}

SlotLamps ZUVQueue::lamps() const {
    if (view() != SlotView::underWay)
        return {};
    const ServicePoints& points = last.status;
    const bool isDue = points.halted == 0 && last.remain_time <= points.maintenance;
    const bool isAtStop = points.halted == 0 && last.remain_time <= points.nextStop();
    if (!isAtStop && points.halted != 1)
        return {.jiasu = isOwn(), .baoyang = isDue};
    if ((isAtStop ? last.remain_time : points.nextStop()) == points.repair)
        return {.weixiu = true};
    return {.weishi = true, .baoyang = isDue};
}

std::optional<qint64> ZUVQueue::expiry() const {
    const bool isTold = view() == SlotView::idle || (view() == SlotView::noVehicle && isOwn());
    if (parknum < firstRentedSlot || !isTold)
        return std::nullopt;
    return last.parktime + rentSeconds;
}

} // namespace velbor
