// Caravan trade. A run is paid from the purse of the house where its vehicle stands, and its income goes there too;
// a visitor who lends a hand is tipped.
#include "sandbox/feature.h"

#include "sandbox/game/friends.h"
#include "sandbox/game/trade_house.h"

namespace velbor::sandbox {
namespace {

using namespace Ps_CProtocol;

// In gold.
constexpr int seatPrice = 20;
// A flat price, however much of the run is left.
constexpr int speedUpPrice = 10;
// Added to a purse, which transfer fills with copper, so unlike the two prices above this is not
// gold.
constexpr int serviceTip = 50;
constexpr int logPageSize = 6;

/// The actions that the log names.
enum LoggedAction { refuelled = 1, maintained, repaired, spedUp, collected, boughtVehicle, boughtSeat };

// An id is accepted if it belongs to a friend who can be found; otherwise the player's own house
// is meant. Handlers therefore have an owner to work with, and changeHouse compares ids to notice
// the fallback.
Player& ownerOf(const Request& request) {
    const int id = request["target_uid"].toInt();
    Player* other = request.player.state<Friends>().ids.contains(id) ? request.world.findPlayer(id) : nullptr;
    return other ? *other : request.player;
}

/// A request, with the house and the seat that it names.
struct Visit : Request {
    // The members below initialise in the order of their declaration and build on each other:
    // owner, then house, then seat, vehicle and run. Moving one above a member it reads would use
    // that member before it is set.
    explicit Visit(const Request& request) : Request(request) {}

    Player& owner = ownerOf(*this);
    bool isOwn = &owner == &player;
    // house is the one visited and home is the player's own; they are the same object when isOwn.
    // Runs are paid from house, while daily allowances, tips and the player's notes belong to
    // home.
    TradeHouse& house = owner.state<TradeHouse>();
    TradeHouse& home = player.state<TradeHouse>();
    // Read once, so the records and log entries of one request carry the same time.
    std::int64_t now = world.seconds();
    ParkingSeat* seat = house.findSeat(content["seat_id"].toString());
    // vehicle and run point into the seat's optionals as they were when the request came. A
    // handler that fills or resets an optional must go on through the seat, since these pointers
    // don't follow.
    ParkedVehicle* vehicle = seat && seat->vehicle ? &*seat->vehicle : nullptr;
    CaravanRun* run = vehicle && vehicle->run ? &*vehicle->run : nullptr;

    // Needs no seat, so it can be called whatever the request named. The key chooses the field in
    // which the client finds the code.
    void refuse(const char* key = "queue_list", const Value& code = false) const {
        reply(Value::object({{key, code}}));
    }

    /// Answers with the seat's record, and then tells the house's figures.
    void succeed(Value answer = Value::object()) const {
        // Dereferences seat, so a handler may call succeed only once it has made sure that there
        // is one.
        reply(answer.set("queue_list", Value::array({seat->record(now)})));
        pushAttributes();
    }

    void pushAttributes() const {
        // Mixes the two houses: the purse is that of the house visited, the allowances are the
        // player's own.
        const Value runs = Value::array({home.runsUsed, TradeHouse::freeRuns + home.runsBought});
        const Value interactions = Value::array({home.interactionsUsed, TradeHouse::interactionsAllowed});
        player.send(
            MSG_NET_QUEUE_SHOW_ATTR, Value::object({{"attr_info", Value::array({house.purse, runs, interactions})}}));
    }

    // Goes to the log of the player who acts, even in a friend's house. Entries are [kind, action,
    // detail, time], newest first; kind 3 is an action, while startRun writes 1 and settle writes
    // 2.
    void note(LoggedAction action) const { home.log.push_front(Value::array({3, int{action}, "", now})); }
    const Market* market(const char* key) const { return Market::find(content[key].toInt()); }
};

// The house.

void changeHouse(Visit& visit) {
    // For an id that isn't a friend's, ownerOf has put the player's own house in its place. The
    // ids then differ, and the answer is a refusal instead of the wrong house. The player's own id
    // passes.
    const bool isWelcome = visit["target_uid"] == visit.owner.id;
    visit.reply(Value::object({{"stat", isWelcome}}));
    if (!isWelcome)
        return;
    visit.pushAttributes();
    Value records = Value::array();
    for (const auto& [index, seat] : visit.house.seats)
        records.append(seat.record(visit.now));
    visit.player.send(MSG_NET_QUEUE_SHOW_QUEUE, Value::object({{"queue_list", records}}));
}

void transfer(Visit& visit) {
    const int amount = visit["sumt"].toInt();
    const bool isDeposit = visit["cat_id"] == 0;
    // A zero or negative amount fails first, so its sign cannot turn a deposit into a withdrawal.
    // A withdrawal must be covered by the purse, and the purse changes after the payment or grant
    // has succeeded. It is the player's own purse even during a visit.
    const bool isDone =
        amount > 0 && (isDeposit ? pay(visit.player, {.copper = amount})
                                 : amount <= visit.home.purse && grant(visit.player, {.copper = amount}));
    if (isDone)
        visit.home.purse += isDeposit ? amount : -amount;
    visit.reply(Value::object({{"stat", isDone}, {"sumt", amount}}));
    visit.pushAttributes();
}

void buyRun(Visit& visit) {
    int& bought = visit.home.runsBought;
    // At most as many runs can be bought as are free. The limit is tested before the payment, and
    // the price grows by 10: the first costs 10 gold, the third 30.
    const bool isPaid = bought < TradeHouse::freeRuns && pay(visit.player, {.gold = 10 * (bought + 1)});
    bought += isPaid;
    visit.reply(Value::object({{"stat", int{isPaid}}, {"sumt", bought}}));
    visit.pushAttributes();
}

std::vector<Value> friendsLog(const Visit& visit) {
    std::vector<Value> entries;
    for (const int id : visit.player.state<Friends>().ids)
        if (Player* other = visit.world.findPlayer(id))
            for (const Value& row : other->state<TradeHouse>().log)
                entries.push_back(Value::array({other->name, row[0], row[1], row[2], row[3]}));
    std::ranges::stable_sort(entries, std::greater{}, [](const Value& row) { return row[4].toInt64(); });
    return entries;
}

void showLog(Visit& visit) {
    const bool ofFriends = visit["cat_id"] == 2;
    const auto entries = ofFriends ? friendsLog(visit) : std::vector(visit.home.log.begin(), visit.home.log.end());
    const int count = static_cast<int>(entries.size());
    const int pages = std::max((count + logPageSize - 1) / logPageSize, 1);
    // Pages count from 0. With 13 entries there are 3 pages, and page 2 holds just index 12; an
    // empty log still counts as one page, without rows.
    const int page = std::clamp(visit["page"].toInt(), 0, pages - 1);
    Value rows = Value::array();
    for (int index = page * logPageSize; index < std::min((page + 1) * logPageSize, count); ++index)
        rows.append(entries[index]);
    visit.reply(Value::object({{ofFriends ? "friends" : "myself", rows}, {"page", page}, {"page_sumt", pages}}));
}

// Seats and vehicles.

void buySeat(Visit& visit) {
    const int index = visit["number"].toInt();
    // All that could make the seat unavailable is settled before the payment, because nothing here
    // would give the gold back.
    const bool isFree =
        visit.isOwn && index >= 0 && index < TradeHouse::seatCount && !visit.house.seats.contains(index);
    if (!isFree || !pay(visit.player, {.gold = seatPrice}))
        return visit.refuse();
    // The request names a number instead of an existing seat, so the pointer is set here; succeed
    // needs it.
    visit.seat = &visit.house.addSeat(index, visit.now);
    visit.note(boughtSeat);
    visit.succeed();
}

void listVehicles(Visit& visit) {
    Value rows = Value::array();
    for (const VehicleKind& kind : VehicleKind::all)
        rows.append(
            Value::array({kind.id, kind.name, 0, 0, 0, 0, kind.load, kind.speed, kind.copper, kind.gold, kind.miles}));
    visit.reply(Value::object({{"vehicles_list", rows}}));
}

void buyVehicle(Visit& visit) {
    const auto kind = std::ranges::find(VehicleKind::all, visit["car_id"].toInt(), &VehicleKind::id);
    if (!visit.isOwn || !visit.seat || visit.vehicle || kind == VehicleKind::all.end())
        return visit.refuse();
    const bool isInGold = visit["buy_type"] == 1;
    // Gold is taken within the condition itself, copper is merely compared with the purse and
    // deducted below. With house being the player's own at this point, both ways charge the buyer.
    if (isInGold ? !pay(visit.player, {.gold = kind->gold}) : visit.house.purse < kind->copper)
        return visit.refuse("status", -9);
    visit.house.purse -= isInGold ? 0 : kind->copper;
    // visit.vehicle stays null after this; succeed reads the new vehicle through the seat.
    visit.seat->vehicle = ParkedVehicle{.kind = &*kind};
    visit.note(boughtVehicle);
    visit.succeed();
}

void describeVehicle(Visit& visit) {
    if (!visit.vehicle)
        return;
    const ParkedVehicle& car = *visit.vehicle;
    const Value figures = Value::object(
        {{"car_id", car.kind->id}, {"car_name", car.kind->name}, {"speed", car.kind->speed}, {"curr_oiles", car.fuel},
            {"max_oiles", ParkedVehicle::full}, {"curr_relia", car.reliability}, {"curr_miles", car.milesLeft()},
            {"max_miles", car.kind->miles}, {"load", car.kind->load}, {"day_profit", car.profitToday}});
    visit.reply(Value::object({{"seat_id", visit.seat->id}, {"vehicle_infos", figures}}));
}

void dismissVehicle(Visit& visit) {
    // A vehicle on a run stays, since resetting it would destroy the run and the goods paid for.
    if (!visit.isOwn || !visit.vehicle || visit.run)
        return visit.refuse("dice_stat");
    visit.seat->vehicle.reset();
    visit.succeed(Value::object({{"dice_stat", true}}));
}

// Setting a run up.

void describeTown(Visit& visit) {
    const Market* town = visit.market("city_id");
    if (!town)
        return visit.refuse("citys");
    Value sold = Value::array();
    Value bought = Value::array();
    // A goodsId of 0 marks a town that sells nothing; its list stays empty.
    if (town->goodsId != 0)
        sold.append(Value::array({town->goodsId, town->goods, town->price}));
    // Lists the goods of the other towns at the price they fetch in this one. The owner's level
    // decides which towns are open, so a visitor sees what the owner could trade.
    for (const Market& other : Market::all)
        if (other.goodsId != 0 && &other != town && other.fromLevel <= visit.owner.level)
            bought.append(Value::array({other.goodsId, other.goods, other.priceAt(*town)}));
    visit.reply(Value::object(
        {{"citys", Value::object({{"name", town->name}, {"id", town->id}, {"out", sold}, {"rece", bought}})},
            {"own_attr", Value::array({town->name, town->bonus()})}}));
}

void listFreeVehicles(Visit& visit) {
    Value rows = Value::array();
    for (const auto& [index, seat] : visit.house.seats)
        if (const auto& car = seat.vehicle; car && !car->run)
            rows.append(Value::array({seat.id, car->kind->id, car->kind->name, car->kind->load, car->kind->speed,
                car->kind->miles, car->mileage, 0, car->fuel, 0, 0, 0, 0, car->kind->startFee(), 1}));
    visit.reply(Value::object({{"tool_list", rows}}));
}

void listDestinations(Visit& visit) {
    // An unknown town gives an empty list here, not a refusal.
    const Market* from = visit.market("city_id");
    Value rows = Value::array();
    for (const Market& town : Market::all)
        if (from && &town != from && town.fromLevel <= visit.owner.level)
            rows.append(Value::array({town.id, town.name, from->priceAt(town)}));
    visit.reply(Value::object({{"rece_citys", rows}}));
}

void describeDestination(Visit& visit) {
    const Market* from = visit.market("leave_city_id");
    const Market* to = visit.market("city_id");
    if (!from || !to)
        return visit.refuse("citys");
    visit.reply(
        Value::object({{"citys", Value::array({from->priceAt(*to), from->distanceTo(*to), 0, 0, 0, to->bonus()})}}));
}

void buyMultiplier(Visit& visit) {
    // A requested factor other than 3 counts as 2, which costs 5 gold; 3 costs 20.
    const int factor = visit["sumt"] == 3 ? 3 : 2;
    // One multiplier at a time. It belongs to the vehicle, so it can be bought before or during a
    // run, and settle uses it up. Cancelling a run here doesn't refund it.
    if (visit.vehicle && visit.vehicle->multiplier > 1)
        return visit.refuse("addition_stat", Value::array({-1, visit.vehicle->multiplier - 1}));
    if (!visit.isOwn || !visit.vehicle || !pay(visit.player, {.gold = factor == 3 ? 20 : 5}))
        return visit.refuse("addition_stat");
    visit.vehicle->multiplier = factor;
    visit.reply(Value::object({{"addition_stat", Value::array({1, factor, factor - 1})}}));
}

/// The code of what keeps a run from starting; 0 when nothing does.
int obstacleTo(const Visit& visit, const Market& from, const Market& to, int count) {
    const TradeHouse& home = visit.home;
    // A run from one's own house uses up a run, one from a friend's house an interaction. The
    // tests go in order and the first that applies gives the code, so a spent allowance hides a
    // lack of money.
    if (visit.isOwn ? home.runsUsed >= TradeHouse::freeRuns + home.runsBought
                    : home.interactionsUsed >= TradeHouse::interactionsAllowed)
        return -5;
    if (visit.run)
        return -12;
    if (&from == &to || from.goodsId == 0)
        return -14;
    // Dereferences the vehicle, which startRun has checked before calling.
    if (visit.vehicle->milesLeft() < from.distanceTo(to))
        return -13;
    if (count < 1 || count > visit.vehicle->kind->load)
        return -2;
    // Comes after the test of count, so the cost is worked out for a load the vehicle can carry.
    return visit.house.purse < visit.vehicle->costOf(from, count) ? -4 : 0;
}

void startRun(Visit& visit) {
    const Market* from = visit.market("leave_city");
    const Market* to = visit.market("arrive_city");
    const int count = visit["good_count"].toInt();
    if (!visit.vehicle || !from || !to)
        return visit.refuse();
    if (const int code = obstacleTo(visit, *from, *to, count))
        return visit.refuse("queue_list", code);

    // depart creates the run, and the cost is read from it on the next line. It must be reached
    // through the vehicle, because visit.run is still null from the start of the request.
    visit.vehicle->depart(*from, *to, count, visit.now);
    visit.house.purse -= visit.vehicle->run->cost;
    ++(visit.isOwn ? visit.home.runsUsed : visit.home.interactionsUsed);
    // Goods, count, start and destination: 40 of goods 7 from town 2 to town 5 is written as
    // "7*40*2*5".
    const QString detail = QString{"%1*%2*%3*%4"}.arg(from->goodsId).arg(count).arg(from->id).arg(to->id);
    visit.home.log.push_front(Value::array({1, 0, detail, visit.now}));
    visit.succeed();
}

// On the way.

void describeRun(Visit& visit) {
    if (!visit.run)
        return;
    const CaravanRun& run = *visit.run;
    const Value trip = Value::object({{"tool_id", visit.vehicle->kind->id}, {"tool_name", visit.vehicle->kind->name},
        {"goods_name", run.from->goods}, {"goods_count", run.count}, {"goods_price", run.from->price},
        {"sale_price", run.from->priceAt(*run.to)}, {"leave_city", run.from->id}, {"arrive_city", run.to->id},
        {"remain_time", run.secondsLeft(visit.now)}});
    visit.reply(Value::object({{"seat_id", visit.seat->id}, {"queue_infos", trip}}));
}

void cancelRun(Visit& visit) {
    if (!visit.isOwn || !visit.run)
        return visit.refuse("stat");
    // Gives back the goods at their purchase price, not run->cost: 40 at 25 return 1000. It must
    // come before the reset, which destroys what visit.run points to.
    visit.house.purse += visit.run->count * visit.run->from->price;
    visit.vehicle->run.reset();
    visit.succeed(Value::object({{"stat", true}}));
}

void speedUp(Visit& visit) {
    // A finished run is refused before the payment. A visitor may speed up a friend's run and pays
    // with their own gold.
    if (!visit.run || visit.run->secondsLeft(visit.now) == 0 || !pay(visit.player, {.gold = speedUpPrice}))
        return visit.refuse();
    visit.run->left = visit.run->refuelAt = visit.run->repairAt = 0;
    visit.note(spedUp);
    visit.succeed();
}

/// Fills one of the vehicle's gauges, and clears the point of its run at which it asked for that.
void service(Visit& visit, LoggedAction action, int ParkedVehicle::*gauge, int CaravanRun::*point) {
    // isAsked implies a vehicle, as a run is found through one. Without a waiting request the
    // gauge can still be filled if it isn't full, but then the run's times stay as they are and no
    // tip is paid.
    const bool isAsked = visit.run && visit.run->*point > 0;
    if (!visit.vehicle || (!isAsked && visit.vehicle->*gauge == ParkedVehicle::full))
        return visit.refuse("queue_list", -6);
    visit.vehicle->*gauge = ParkedVehicle::full;
    if (isAsked) {
        // The remaining time is taken while the run is still as it stood, then the count restarts
        // from now. Changing since or the point first would alter what secondsLeft works with.
        visit.run->left = visit.run->secondsLeft(visit.now);
        visit.run->since = visit.now;
        visit.run->*point = 0;
        // Goes to the purse of whoever does the service, not of the house visited.
        visit.home.purse += serviceTip;
    }
    visit.note(action);
    visit.succeed(Value::object({{"award_cash", isAsked ? serviceTip : 0}}));
}

void settle(Visit& visit) {
    if (!visit.run || visit.run->secondsLeft(visit.now) > 0)
        return visit.refuse("stat");
    const CaravanRun& run = *visit.run;
    // Five percent is kept back and the rest rounded down: 40 goods at 33 make 1320, of which 1254
    // count as sale.
    const int sale = run.count * run.from->priceAt(*run.to) * 95 / 100;
    // The multiplier applies to the sale but not to the town's bonus. A sale of 1254 with
    // multiplier 3 and bonus 10 gives 3762 + 125 = 3887. The exchange sets the multiplier back to
    // 1 for the next run.
    const int income = sale * std::exchange(visit.vehicle->multiplier, 1) + sale * run.to->bonus() / 100;
    visit.house.purse += income;
    visit.vehicle->profitToday += income - run.cost;
    // run refers into this optional, so its cost has to be read before the reset.
    visit.vehicle->run.reset();
    visit.house.log.push_front(Value::array({2, 0, str(income) + "铜币", visit.now}));

    Value entries = Value::object({{"my_self", Value::array({"跑商收入", income})}});
    if (!visit.isOwn) {
        // A tenth on top, not taken from the owner: an income of 3887 leaves the house with all of
        // it and gives the helper 388.
        visit.home.purse += income / 10;
        visit.note(collected);
        entries = Value::object({{"my_click", Value::array({"帮忙酬劳", income / 10})}});
    }
    visit.succeed(Value::object({{"complete_stat", entries}, {"seat_id", visit.seat->id}}));
    visit.world.raise(visit.player, DeedDone{DeedDone::caravanArrived});
}

} // namespace

void installCaravan(World& world) {
    const auto on = [&world](int id, void (*handler)(Visit&)) {
        // Builds a new Visit for each request, so the pointers in it reflect the state at that
        // moment. handler is copied into the callback because it outlives this call.
        world.on(id, [handler](const Request& request) {
            Visit visit{request};
            handler(visit);
        });
    };
    on(MSG_NET_QUEUE_CHANGE_USR, changeHouse);
    on(MSG_NET_QUEUE_TRANS_MONEY, transfer);
    on(MSG_NET_QUEUE_BUY_SUMT, buyRun);
    on(MSG_NET_QUEUE_USER_VISIT, showLog);
    on(MSG_NET_QUEUE_BUY_PARK, buySeat);
    on(MSG_NET_QUEUE_SHOW_VEHICLES, listVehicles);
    on(MSG_NET_QUEUE_BUY_VEHICLES, buyVehicle);
    on(MSG_NET_QUEUE_SHOW_VEHICLES_INFOS, describeVehicle);
    on(MSG_NET_QUEUE_DICE_VEHICLES, dismissVehicle);
    on(MSG_QUEUE_CITYTIPSINFOS, describeTown);
    on(MSG_NET_QUEUE_CITYINFOS, describeTown);
    on(MSG_NET_QUEUE_FREE_TOOLS, listFreeVehicles);
    on(MSG_NET_QUEUE_ARRIVE_CITYINFOS, listDestinations);
    on(MSG_NET_QUEUE_SIMPLE_CITYINFOS, describeDestination);
    on(MSG_NET_QUEUE_PROFIT_DUOBLE, buyMultiplier);
    on(MSG_NET_QUEUE_CREATE, startRun);
    on(MSG_NET_SHOW_QUEUEINFOS, describeRun);
    on(MSG_NET_QUEUE_CANCEL, cancelRun);
    on(MSG_NET_QUEUE_ADD_SPEEN, speedUp);
    on(MSG_NET_QUEUE_COMPLETE, settle);
    on(MSG_NET_QUEUE_ADD_OILES,
        [](Visit& visit) { service(visit, refuelled, &ParkedVehicle::fuel, &CaravanRun::refuelAt); });
    // Maintenance and repair fill the same gauge, reliability, and differ in the point of the run
    // they clear and the action they log.
    on(MSG_NET_QUEUE_ADD_RELIA,
        [](Visit& visit) { service(visit, maintained, &ParkedVehicle::reliability, &CaravanRun::maintainAt); });
    on(MSG_NET_QUEUE_ADD_FIX,
        [](Visit& visit) { service(visit, repaired, &ParkedVehicle::reliability, &CaravanRun::repairAt); });

    // No control opens the log.
    world.addCommand("/tradelog", [](Player& player, const QString&) {
        // Sends the request through the world as if the client had made it, so the command shares
        // showLog with the message.
        player.world.handle(player, MSG_NET_QUEUE_USER_VISIT);
        return true;
    });
}

} // namespace velbor::sandbox
