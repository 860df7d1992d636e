#pragma once

#include "sandbox/game/player.h"

#include <array>

// The caravan trade's towns, vehicles and houses. A trip takes a minute or two, so that it can be watched.
namespace velbor::sandbox {

struct Market {
    int id;
    int fromLevel;
    const char* name;
    /// What it sells, and for how much; 0 for nothing.
    int goodsId;
    const char* goods;
    int price;

    static const std::array<Market, 10> all;
    /// Null for an unknown id.
    static const Market* find(int id);

    int distanceTo(const Market& other) const;
    /// What the other town pays for this one's goods.
    int priceAt(const Market& other) const;
    /// The trade alliance's bonus on sales here, in percent.
    int bonus() const { return id % 3 * 5; }
};

struct VehicleKind {
    int id;
    const char* name;
    int load;
    int speed;
    int copper;
    int gold;
    int miles;

    static const std::array<VehicleKind, 3> all;

    int startFee() const { return 50 * id; }
};

struct CaravanRun {
    const Market* from = nullptr;
    const Market* to = nullptr;
    int count = 0;
    int cost = 0;
    /// The seconds that were left at the time `since`.
    int left = 0;
    std::int64_t since = 0;
    // The seconds left at which it asks for service; 0 once that is done.
    int refuelAt = 0;
    int repairAt = 0;
    int maintainAt = 0;

    int secondsLeft(std::int64_t now) const;
};

struct ParkedVehicle {
    static constexpr int full = 100;

    const VehicleKind* kind = nullptr;
    int mileage = 0;
    int fuel = full;
    int reliability = full;
    int profitToday = 0;
    int multiplier = 1;
    std::optional<CaravanRun> run{};

    int milesLeft() const { return kind->miles - mileage; }
    int costOf(const Market& from, int count) const { return kind->startFee() + mileage + count * from.price; }
    /// Sets off; the wear of the trip decides where it will need service.
    void depart(const Market& from, const Market& to, int count, std::int64_t now);
};

struct ParkingSeat {
    /// The slot's index in two digits, and a 1.
    QString id;
    std::int64_t boughtAt = 0;
    std::optional<ParkedVehicle> vehicle{};

    /// Its row of a `queue_list`.
    Value record(std::int64_t now) const;
};

/// A player's trade house: `player.state<TradeHouse>()`. The stronger the player, the busier it starts out.
struct TradeHouse {
    static constexpr int seatCount = 5;
    static constexpr int freeRuns = 10;
    static constexpr int interactionsAllowed = 10;

    explicit TradeHouse(Player& player);

    ParkingSeat& addSeat(int index, std::int64_t now);
    ParkingSeat* findSeat(const QString& id);

    /// By their slot's index.
    std::map<int, ParkingSeat> seats;
    int purse = 0;
    int runsUsed = 0;
    int runsBought = 0;
    int interactionsUsed = 0;
    /// Rows [kind, action, detail, time], the newest first.
    std::deque<Value> log;
};

} // namespace velbor::sandbox
