/*
 * Plays the caravan trade against an in-process sandbox: runs are started, fuelled and settled by
 * request, and the answers are compared with the member's trade house. Refusals come back as
 * negative codes or false in the reply, and the tests also check that a refused order leaves the
 * purse alone. State carries over from one request to the next within a test, so the order of the
 * steps matters.
 */
#include "sandbox/game/trade_house.h"

#include "sandbox/feature.h"
#include "sandbox/sandbox.h"
#include "tests/support/testing.h"

namespace velbor::sandbox {
namespace {

using namespace Ps_CProtocol;

struct SandboxCaravan : testing::Test {
    // Clears the log first, so that sent() afterwards holds only what the latest request caused.
    Value request(int id, const QString& content) {
        sandbox.clearLog();
        return sandbox.request(player, id, json(content.toStdString()));
    }

    /// A run of the member's mule cart from Zhao village (4) to the base (2).
    Value startRun(int count, int from = 4) {
        return request(MSG_NET_QUEUE_CREATE, QString{R"({"target_uid": %1, "seat_id": "001", "good_id": 1,
            "good_count": %2, "leave_city": %3, "arrive_city": 2})"}
                                                 .arg(player.id)
                                                 .arg(count)
                                                 .arg(from));
    }

    // Serves the requests that need nothing but the owner and a seat: fuelling, completing and the
    // dice.
    Value onSeat(int id, const char* seat) {
        return request(id, QString{R"({"target_uid": %1, "seat_id": "%2"})"}.arg(player.id).arg(seat));
    }

    Sandbox sandbox;
    // Both references point into the sandbox, so it has to be declared before them.
    Player& player = sandbox.enter(Account::member);
    TradeHouse& house = player.state<TradeHouse>();
};

TEST_F(SandboxCaravan, ARunIsPaidFromThePurseAndRefusedWhatItCannotDo) {
    const int purse = house.purse;
    EXPECT_EQ(onSeat(MSG_NET_QUEUE_ADD_OILES, "001")["queue_list"], -6) << "Its tank is full";
    EXPECT_EQ(startRun(61)["queue_list"], -2) << "A mule cart carries 60";
    EXPECT_EQ(startRun(10, 2)["queue_list"], -14) << "The base sells nothing";
    // A purse of 100 is too small for ten goods. The refusal must leave it at 100, with no part
    // payment.
    house.purse = 100;
    EXPECT_EQ(startRun(10)["queue_list"], -4);
    EXPECT_EQ(house.purse, 100);

    house.purse = purse;
    // The same order succeeds once the purse is restored, so the refusal above was about money
    // alone.
    const Value run = startRun(10)["queue_list"][0];
    EXPECT_EQ(run[0], "001");
    EXPECT_EQ(run[2], 1);
    EXPECT_GT(run[6].toInt(), 0);
    EXPECT_LT(house.purse, purse);
    // The last push of this request is compared with the live purse, after the price was taken.
    EXPECT_EQ(sandbox.sent(MSG_NET_QUEUE_SHOW_ATTR).back()["attr_info"][0], house.purse)
        << "The purse is told after every change";
    EXPECT_EQ(sandbox.sent(MSG_NET_QUEUE_SHOW_ATTR).back()["attr_info"][1][0], 1);
    EXPECT_EQ(startRun(10)["queue_list"], -12) << "The cart is on its way";
    EXPECT_EQ(onSeat(MSG_NET_QUEUE_COMPLETE, "001")["stat"], false) << "It has not arrived";
    EXPECT_EQ(onSeat(MSG_NET_QUEUE_DICE_VEHICLES, "001")["dice_stat"], false) << "It is on its way";
}

TEST_F(SandboxCaravan, AServedStopIsClearedAndTheCaravanArrives) {
    // Sixty is the full load; the test before has 61 refused.
    startRun(60);
    // Fuelling is refused with -6 for an idle cart with a full tank, but on the road it returns
    // the queue, where entry 8 of the row holds the stops.
    const Value points = onSeat(MSG_NET_QUEUE_ADD_OILES, "001")["queue_list"][0][8];
    EXPECT_EQ(points[0], 0) << "It no longer stops for fuel";
    // Time must pass before completion is asked for, or the answer is a false "stat", as in the
    // test before.
    Clock::get().advance(10min);
    const Value settled = onSeat(MSG_NET_QUEUE_COMPLETE, "001");
    EXPECT_GT(settled["complete_stat"]["my_self"][1].toInt(), 0);
    EXPECT_EQ(settled["queue_list"][0][2], "") << "The cart stands idle again";
}

TEST_F(SandboxCaravan, MoneyAndHousesAreRefusedByWhatThePlayerHas) {
    const int purse = house.purse;
    // One more than the purse holds is the smallest sum that must be refused.
    EXPECT_EQ(
        request(MSG_NET_QUEUE_TRANS_MONEY, QString{R"({"cat_id": 1, "sumt": %1})"}.arg(purse + 1))["stat"], false);
    EXPECT_EQ(house.purse, purse);
    EXPECT_EQ(
        request(MSG_NET_QUEUE_BUY_VEHICLES,
            QString{R"({"target_uid": %1, "seat_id": "011", "car_id": 3, "buy_type": 0})"}.arg(player.id))["status"],
        -9);
    EXPECT_EQ(
        request(MSG_NET_QUEUE_BUY_PARK, QString{R"({"target_uid": %1, "number": 1})"}.arg(player.id))["queue_list"],
        false)
        << "That seat is bought already";
    EXPECT_EQ(request(MSG_NET_QUEUE_CHANGE_USR, R"({"target_uid": 424242})")["stat"], false) << "Not a friend";
    EXPECT_THAT(sandbox.sent(MSG_NET_QUEUE_SHOW_QUEUE), IsEmpty());

    // The player's own id is accepted where the stranger's was not, and this time the queue is
    // pushed as well.
    EXPECT_EQ(request(MSG_NET_QUEUE_CHANGE_USR, QString{R"({"target_uid": %1})"}.arg(player.id))["stat"], true);
    EXPECT_THAT(sandbox.sent(MSG_NET_QUEUE_SHOW_ATTR), SizeIs(1));
    EXPECT_EQ(sandbox.sent(MSG_NET_QUEUE_SHOW_QUEUE).at(0)["queue_list"][1][0], "011");
}

} // namespace
} // namespace velbor::sandbox
