/*
 * Holds the caravan trade's fixed tables and works out prices, trips and the rows that show them
 * to the client. A trip is stored as the seconds left at a known time plus the points at which it
 * stops for service, so its progress is computed when asked for and needs no timer. A new trade
 * house is filled with sample trips and log entries through the same functions that real trips
 * use.
 */
#include "sandbox/game/trade_house.h"

#include "core/text.h"
#include "sandbox/game/world.h"

namespace velbor::sandbox {

// The constructor below picks towns by position, not by id: position 1 is id 4. Reordering the
// rows changes its sample trips.
const std::array<Market, 10> Market::all{{
    {2, 0, "军事基地", 0, "", 0},
    {4, 10, "赵村", 1, "小米", 20},
    {5, 15, "花坪镇", 2, "棉布", 25},
    {6, 20, "李村", 3, "核桃", 30},
    {8, 25, "白苇淀", 4, "咸鱼", 35},
    {9, 30, "萧家庄", 5, "红枣", 45},
    {10, 35, "冉家堡", 6, "桐油", 50},
    {12, 40, "阳村", 7, "茶叶", 60},
    {13, 45, "清风寨", 8, "毛皮", 75},
    {14, 50, "鸡鸣关", 9, "药材", 90},
}};

const std::array<VehicleKind, 3> VehicleKind::all{{
    {1, "骡车", 60, 1800, 2000, 20, 600},
    {2, "运货卡车", 150, 2400, 12000, 50, 1200},
    {3, "装甲运输车", 300, 3600, 40000, 120, 2400},
}};

const Market* Market::find(int id) {
    const auto found = std::ranges::find(all, id, &Market::id);
    return found == all.end() ? nullptr : &*found;
}

int Market::distanceTo(const Market& other) const {
    // The distance comes from the ids, gaps included: from 4 to 6 it is 20 + 5 * 2 = 30.
    return 20 + 5 * std::abs(id - other.id);
}

int Market::priceAt(const Market& other) const {
    // Multiplies before the whole-number division: goods of 20 sold at distance 30 bring 20 * 150
    // / 100 = 30.
    return price * (120 + distanceTo(other)) / 100;
}

int CaravanRun::secondsLeft(std::int64_t now) const {
    // The countdown can't fall below an open fuel or repair stop: 60 seconds left with refuelAt 40
    // still gives 40 after half a minute. Clearing the stop without restarting `left` and `since`
    // counts the halted time as driven. Maintenance doesn't halt the trip.
    return static_cast<int>(std::max<std::int64_t>({left - (now - since), refuelAt, repairAt}));
}

void ParkedVehicle::depart(const Market& from, const Market& to, int count, std::int64_t now) {
    const int seconds = from.distanceTo(to) * 3600 / kind->speed;
    // Must come before the mileage grows, since costOf includes the mileage so far.
    const int cost = costOf(from, count);
    mileage += from.distanceTo(to);
    fuel = std::max(fuel - 60, 0);
    reliability = std::max(reliability - 25, 0);
    // Repair is judged after this trip's wear: a new vehicle drops to 75 and needs none, and on
    // its second trip 50 is low enough. A 45-second trip then stops for fuel at 30 and for repair
    // at 15.
    run = CaravanRun{.from = &from,
        .to = &to,
        .count = count,
        .cost = cost,
        .left = seconds,
        .since = now,
        .refuelAt = seconds * 2 / 3,
        .repairAt = reliability <= full / 2 ? seconds / 3 : 0,
        .maintainAt = seconds / 2};
}

Value ParkingSeat::record(std::int64_t now) const {
    // The three kinds of row keep the same fourteen positions, with blanks where a seat has no
    // vehicle or no trip.
    const Value noStops = Value::array({0, 0, 0, 0});
    if (!vehicle)
        return Value::array({id, "", "", 0, 0, 0, 0, 0, noStops, "", boughtAt, 0, 0, 0});
    const auto& run = vehicle->run;
    if (!run)
        return Value::array(
            {id, vehicle->kind->id, "", 0, 0, 0, 0, vehicle->fuel, noStops, "", boughtAt, 0, vehicle->milesLeft(), 0});

    const int left = run->secondsLeft(now);
    // Being exactly at the larger stop means that the countdown is held there; the test for 0
    // leaves out a vehicle that has arrived.
    const int halted = left > 0 && left == std::max(run->refuelAt, run->repairAt);
    return Value::array({id, vehicle->kind->id, run->from->goodsId, run->count, run->from->id, run->to->id, left,
        vehicle->fuel, Value::array({run->refuelAt, run->repairAt, run->maintainAt, halted}), "", boughtAt,
        run->from->price, vehicle->milesLeft(), 0});
}

TradeHouse::TradeHouse(Player& player) {
    const std::int64_t now = player.world.seconds();
    const auto park = [&](int index, int kind) -> ParkedVehicle& {
        return addSeat(index, now).vehicle.emplace(ParkedVehicle{.kind = &VehicleKind::all.at(kind)});
    };
    purse = 400 * player.level;
    park(0, player.level < 20 ? 0 : 2);
    addSeat(1, now);
    if (player.level < 20)
        return;

    const auto& towns = Market::all;
    // Replaces the empty seat 1 added above.
    ParkedVehicle& underWay = park(1, 1);
    underWay.reliability = 70;
    underWay.depart(towns[1], towns[3], 150, now - 10);
    ParkedVehicle& arrived = park(2, 0);
    arrived.depart(towns[2], towns[0], 60, now - 3600);
    // Without this the trip would wait at its fuel stop instead of having arrived.
    arrived.run->refuelAt = 0;
    park(3, 1);
    // Each round goes an hour further back, and its second entry is 95 seconds older than its
    // first, which keeps the log newest first.
    for (int hour = 1; hour <= 4; ++hour) {
        const QString detail = QString{"%1*%2*%3*2"}.arg(towns[hour].goodsId).arg(30 * hour).arg(towns[hour].id);
        log.push_back(Value::array({2, 0, str(900 * hour) + "铜币", now - 3600 * hour}));
        log.push_back(Value::array({1, 0, detail, now - 3600 * hour - 95}));
    }
}

ParkingSeat& TradeHouse::addSeat(int index, std::int64_t now) {
    return seats[index] = {.id = twoDigits(index) + "1", .boughtAt = now};
}

ParkingSeat* TradeHouse::findSeat(const QString& id) {
    const auto found = seats.find(toInt(id.left(2)));
    // The two digits only find the slot; comparing the whole id rejects "022" where the seat is
    // "021".
    return found != seats.end() && found->second.id == id ? &found->second : nullptr;
}

} // namespace velbor::sandbox
