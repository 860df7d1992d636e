#pragma once

#include "data/caravan/slot_record.h"

namespace velbor {

enum class SlotView { noSeat, noVehicle, idle, wornOut, underWay, arrived };

/// The lamps that are lit. Speed-up and refuel share one socket, maintenance and repair the other.
struct SlotLamps {
    bool jiasu = false;
    bool weishi = false;
    bool baoyang = false;
    bool weixiu = false;

    bool operator==(const SlotLamps&) const = default;
};

/// The state of one parking slot: what its record means, and the countdown of its caravan.
class ZUVQueue {
public:
    explicit ZUVQueue(int parknum) : parknum(parknum) {}

    /// Forgets the record, in the own house or a friend's.
    void init(bool isFriendsHouse);
    /// Puts every lamp out and lights those that the record calls for.
    void updateQueue(const SlotRecord& data);
    /// A second passes. A caravan at one of its stops stands until the server sends a new record. One that arrives
    /// puts its speed-up lamp out; a lamp that calls for maintenance stays lit until the next record.
    void tick();

    int index() const { return parknum; }
    bool isOwn() const { return !isfriends; }
    const SlotRecord& record() const { return last; }
    SlotView view() const;
    SlotLamps lamps() const { return lit; }
    bool isMoving() const;
    /// The first slot of a house is its owner's alone.
    bool isReserved() const { return isfriends && parknum == 0; }
    /// When a rented slot runs out, in seconds since 1970, if the view tells that.
    std::optional<qint64> expiry() const;

private:
    void evaluateLamps();

    int parknum;
    bool isfriends = false;
    SlotRecord last;
    SlotLamps lit;
};

} // namespace velbor
