/*
 * Checks the caravan rules without any screen: how a server record and the ticks after it set a
 * slot's view, expiry, time and lamps, how a quote limits the load and reckons the income, and how
 * log entries become text. slotWith and underWay build the slots. A record passes through
 * SlotRecord::init into updateQueue, and tick then counts down until a stop or zero.
 */
#include "data/caravan/time_format.h"
#include "screens/caravan/log/log_lines.h"
#include "screens/caravan/setup/trade_quote.h"
#include "screens/caravan/slots/zuv_queue.h"
#include "tests/support/testing.h"

#include <QDateTime>

namespace velbor {
namespace {

ZUVQueue slotWith(const SlotRecord& record, bool isFriendsHouse = false, int index = 0) {
    ZUVQueue slot{index};
    slot.init(isFriendsHouse);
    slot.updateQueue(record);
    return slot;
}

// The row only supplies a valid trip; the remaining time and the service points are then
// overwritten with the values under test.
SlotRecord underWay(int seconds, ServicePoints points) {
    SlotRecord record;
    record.init(json(R"(["001", 1, 2, 60, 5, 2])"));
    record.remain_time = seconds;
    record.status = points;
    return record;
}

TEST(CaravanRules, ARecordDecidesTheViewAndTheExpiry) {
    const struct {
        const char* row;
        SlotView view;
        // The expiry is told for slot 3 and there only while the view is noVehicle or idle; the
        // same rows in slot 2 tell none.
        bool tellsExpiry;
    } cases[] = {
        {R"([""])", SlotView::noSeat, false},
        {R"(["031", ""])", SlotView::noVehicle, true},
        {R"(["031", 0, 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 99])", SlotView::noVehicle, true},
        {R"(["031", "2", "", 0, 0, 0, 0, 0, [], 0, 0, 0, 30])", SlotView::idle, true},
        {R"(["031", 2, 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 29])", SlotView::wornOut, false},
        {R"(["031", 2, 1, 9, 4, 2, 1])", SlotView::underWay, false},
        {R"(["031", 2, 1, 9, 4, 2, 0])", SlotView::arrived, false},
    };
    for (const auto& [row, view, tellsExpiry] : cases) {
        SlotRecord record;
        record.init(json(row));
        EXPECT_EQ(slotWith(record, false, 3).view(), view) << row;
        EXPECT_EQ(slotWith(record, false, 3).expiry(), tellsExpiry ? std::optional<qint64>{259200} : std::nullopt)
            << row;
        EXPECT_FALSE(slotWith(record, false, 2).expiry()) << row;
    }
}

TEST(CaravanRules, TheCountdownStandsAtItsStopsAndLightsTheLamps) {
    // The trip starts with 600 seconds. With points {300, 120, 450, 0} it reaches 450 after 150
    // ticks, which lights baoyang, and stands still at 300 with weishi lit. If the second point is
    // the larger one, weixiu lights at that stop instead. A last value of 1 means that the trip
    // stands from the start, so 5 ticks change nothing. In a friend's house jiasu stays dark.
    const struct {
        ServicePoints points;
        int ticks;
        bool isFriendsHouse;
        int left;
        SlotLamps lamps;
    } cases[] = {
        {{300, 120, 450, 0}, 149, false, 451, {.jiasu = true}},
        {{300, 120, 450, 0}, 150, false, 450, {.jiasu = true, .baoyang = true}},
        {{300, 120, 450, 0}, 150, true, 450, {.baoyang = true}},
        {{300, 120, 450, 0}, 999, false, 300, {.weishi = true, .baoyang = true}},
        {{120, 300, 450, 0}, 999, false, 300, {.weixiu = true}},
        {{300, 120, 700, 1}, 5, true, 600, {.weishi = true}},
        {{120, 300, 0, 1}, 5, false, 600, {.weixiu = true}},
        // Arrived: the speed-up lamp goes out, and the call for maintenance stands until the next record.
        {{0, 0, 450, 0}, 999, false, 0, {.baoyang = true}},
        {{0, 0, 0, 0}, 999, false, 0, {}},
    };
    for (int index = 0; const auto& [points, ticks, isFriendsHouse, left, lamps] : cases) {
        SCOPED_TRACE(index++);
        ZUVQueue slot = slotWith(underWay(600, points), isFriendsHouse);
        // 999 ticks are more than the whole trip, so they also prove that the time stays at its
        // stop or at 0.
        for (int tick = 0; tick < ticks; ++tick)
            slot.tick();
        EXPECT_EQ(slot.record().remain_time, left);
        EXPECT_EQ(slot.lamps(), lamps);
    }
}

TEST(CaravanRules, ARecordPutsEveryLampOutAndLightsWhatItCallsFor) {
    ZUVQueue slot = slotWith(underWay(451, {0, 0, 450, 0}));
    slot.tick();
    slot.tick();
    ASSERT_EQ(slot.lamps(), (SlotLamps{.jiasu = true, .baoyang = true}));
    // A record that says arrived puts baoyang out, unlike an arrival reached by ticking.
    slot.updateQueue(underWay(0, {0, 0, 450, 0}));
    EXPECT_EQ(slot.lamps(), SlotLamps{}) << "arrived";
    // At 400 the 450 mark is already passed, so the lamp must light from the record itself,
    // without a tick.
    slot.updateQueue(underWay(400, {0, 0, 450, 0}));
    EXPECT_EQ(slot.lamps(), (SlotLamps{.jiasu = true, .baoyang = true}));
    SlotRecord idle = underWay(0, {0, 0, 450, 0});
    idle.goods_id = 0;
    slot.updateQueue(idle);
    EXPECT_EQ(slot.lamps(), SlotLamps{});
    slot.updateQueue(underWay(400, {0, 0, 450, 7}));
    EXPECT_EQ(slot.lamps(), SlotLamps{.jiasu = true}) << "a halt flag that is neither 0 nor 1 lights nothing more";
}

TEST(CaravanRules, OnlyTwoDigitsNameASlot) {
    // The first two characters give the index, "04" being 4. "05" is refused as beyond the last
    // slot, and signs or letters are not digits.
    EXPECT_EQ(slotIndexOf("041"), 4);
    for (const char* id : {"", "1", "051", "-11", "ab1"})
        EXPECT_FALSE(slotIndexOf(id)) << id;
}

TEST(CaravanRules, ThePurseAndTheVehicleLimitTheLoad) {
    TradeQuote quote;
    quote.vehicle.maxSpace = 80;
    quote.vehicle.qibuPrice = 50;
    quote.vehicle.yunxingPrice = 2;
    quote.vehicle.currLicheng = 50;
    // The trip itself costs 50 + 2 * 50 = 150. A purse of 1000 leaves 850, which buys 50 at 17;
    // 9000 would buy 520 but only 80 fit. At price 0 the space alone decides, without a division,
    // as long as the 150 can be paid.
    const std::array<int, 3> cases[] = {{1000, 17, 50}, {100, 17, 0}, {9000, 17, 80}, {150, 0, 80}, {149, 0, 0}};
    for (const auto& [purse, price, largest] : cases) {
        quote.currPrice = price;
        EXPECT_EQ(quote.largestQuantity(purse), largest) << purse << " at " << price;
    }
}

TEST(CaravanRules, IncomeAndTimesAreCutOff) {
    TradeQuote quote{.chushouPrice = 33, .Distance = 61, .lianmengAdd = 10};
    // Sales of 7 * 33 = 231 leave 219 after a deduction. Ten percent of that is 21.9, and the
    // bonus is 21: fractions are dropped, not rounded.
    EXPECT_EQ(quote.income(7), 219);
    EXPECT_EQ(quote.allianceBonus(7), 21);
    EXPECT_EQ(quote.tripSeconds(), 0) << "A vehicle without speed has no trip time";
    quote.vehicle.speed = 60;
    // 61 at a speed of 60 takes 61 * 3600 / 60 = 3660 seconds.
    EXPECT_EQ(quote.tripSeconds(), 3660);
    EXPECT_EQ(timeFormat::secondsToTimeFormat(3725), "0001:02:05");
}

TEST(CaravanRules, LogEntriesBecomeLines) {
    // Built in local time, as the expected text is, so the test holds in any time zone.
    const qint64 time = QDateTime{{2024, 3, 5}, {8, 4, 9}}.toSecsSinceEpoch();
    Value reply =
        json(R"({"friends": [["阿福", 1, 0, "9*12*14*2", 0], ["阿福", 3, 99, "", 0], ["阿福", 1, 0, "?", 0]]})");
    reply.set("myself", Value::array({Value::array({2, 0, "80铜币", time}), Value::array({4, 0, "", 0})}));
    const auto lines = setNoteData(reply);
    // Five entries give four lines, so one yields no line and is left out.
    ASSERT_THAT(lines, SizeIs(4));
    // The player's own entry comes first because it alone has a time above 0; the order within the
    // reply does not decide.
    EXPECT_EQ(lines[0].text, "你赚得了80铜币。");
    EXPECT_EQ(lines[0].time, "2024-3-5 8:04:09");
    EXPECT_EQ(lines[1].text, "阿福从鸡鸣关出发前往军事基地，运送药材 12件。");
}

} // namespace
} // namespace velbor
