/*
 * Plays the caravan screen from the player's side and checks what it shows and what it asks of the
 * server. Each test builds its own Game, enters through openCaravan, then taps, types, waits and
 * pushes server messages. The slots ps0 to ps4 on the screen are the seats "001" to "041" in the
 * messages, so a pushed record can be matched to the slot it should change. State carries over
 * from step to step within a test, so the order of taps and waits matters. Where the timing of an
 * answer is the point, the sandbox server is muted for that message and the test pushes the answer
 * itself.
 */
#include "data/xin_shou_yin_dao_data.h"
#include "sandbox/game/friends.h"
#include "screens/main/guide/guide_arrow.h"
#include "stage/picture.h"
#include "stage/stage_view.h"
#include "tests/journeys/guide_prompt.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

using namespace Ps_CProtocol;

// ASSERT_TRUE returns from the function it stands in, which must therefore be void. When it fails
// here it ends this helper, not the test that called it.
void openCaravan(Game& game) {
    game.tap("MainUI/_tubiao8");
    ASSERT_TRUE(game.shows("Transport/tsUI"));
}

/// Reads the notice and lets it go.
QString takeNotice(Game& game) {
    // The text has to be read before the wait, because the notice is gone afterwards. The wait
    // also moves the game on by 1.6 seconds, which counts against any trip under way.
    const QString notice = game.noticeText();
    game.wait(1600ms);
    return notice;
}

void confirmPurchase(Game& game) {
    game.tap("simpleDialog/suerBuy");
}

// QString::toInt gives 0 for text that is not a plain whole number, so this relies on the label
// holding bare digits.
int shownPurse(Game& game) {
    return game.textOf("_totalMoney").toInt();
}

// Follows one caravan through its whole life on 100 gold. That sum pays for the parking place and
// for car1, while car2, tried in between, is refused at once without a dialog to confirm. The
// parking place must come first, since buycar is tapped in the slot it opens up.
TEST(Caravan, FromBuyingAVehicleToCollectingItsProfit) {
    Game game{Account::member, {.prepare = [](auto& player) { player.gold = 100; }}};
    openCaravan(game);
    EXPECT_TRUE(game.shows("Transport/map4"));
    EXPECT_FALSE(game.shows("Transport/map5")) << "That town opens at level 20";
    game.shot("caravan/first_visit");

    game.tap("ps3/newPark");
    confirmPurchase(game);
    EXPECT_EQ(takeNotice(game), "车位购买成功");
    game.tap("ps3/buycar");
    game.shot("caravan/vehicle_shop");
    game.tap("buycarui/car2/sureBuybtn");
    EXPECT_EQ(takeNotice(game), "元宝不足");
    game.tap("buycarui/car1/sureBuybtn");
    confirmPurchase(game);
    EXPECT_EQ(takeNotice(game), "新车已停入车位");
    EXPECT_THAT(game.textOf("ps3/timelimit"), HasText("到期"));

    game.tap("ps3/bg");
    game.tap("Transport/map3");
    game.shot("caravan/pick_vehicle");
    game.tap("jiaoYi/cityListbtn");
    game.tap("dropDownList/item0");
    EXPECT_EQ(game.textOf("shijianNum"), "45秒");
    game.type("shuliangNum", "999");
    // An amount above the limit is brought down to it in the field itself: 999 becomes 150.
    EXPECT_EQ(game.textOf("shuliangNum"), "150");
    game.tap("sanbei");
    game.confirmAlert();
    takeNotice(game);
    game.type("shuliangNum", "100");
    // The budget for 100 pieces is 2850. The tripling chosen above adds twice that, 2 * 2850 =
    // 5700, so the trip should bring 3 * 2850 = 8550 before the bonus.
    EXPECT_EQ(game.textOf("yusuanNum"), "2850");
    EXPECT_EQ(game.textOf("jiabeinum"), "+5700");
    game.shot("caravan/quantity");

    // Both figures are taken before the departure is confirmed, because that tap charges the cost.
    // The purse expected afterwards is what is shown now less the cost.
    const int purse = shownPurse(game) - game.textOf("chengbenNum").toInt();
    const int bonus = game.textOf("jiacengNum").toInt();
    game.tap("queding");
    // The trip was started from ps3, hence seat "031". The town tapped as map3 goes out as city 4.
    EXPECT_EQ(game.lastRequest(MSG_NET_QUEUE_CREATE),
        json(
            R"({"target_uid": 1002, "seat_id": "031", "good_id": 1, "good_count": 100, "leave_city": 4, "arrive_city": 2})"));
    EXPECT_EQ(shownPurse(game), purse);
    EXPECT_EQ(game.textOf("_paoshangNumber"), "1/10");

    // The trip lasts 45 seconds. After 20 seconds an unbroken countdown would show 25, but 30 is
    // left: the caravan halted after 15 seconds and its clock stands until it is served.
    game.wait(20s);
    EXPECT_EQ(game.textOf("ps3/times"), "0000:00:30") << "It stands at its refuel point";
    game.tap("ps3/weishi");
    EXPECT_EQ(game.textOf("addMoney/txt"), "+50");
    game.wait(300ms);
    game.shot("caravan/service_reward");
    // With the 300 ms above this makes 30.3 seconds, just over the 30 that were left, so the
    // caravan has arrived and its profit can be collected.
    game.wait(30s);
    EXPECT_FALSE(game.find("addMoney"));
    game.tap("ps3/getmoney");
    game.wait(500ms);
    EXPECT_EQ(game.textOf("shouhuo/stxt"), "+" + QString::number(3 * 2850 + bonus));
    game.shot("caravan/settlement");
    // Three sums reach the purse: 50 for the service on the road, the tripled 8550 and the bonus.
    // The cost was already taken off when purse was worked out.
    EXPECT_EQ(shownPurse(game), purse + 50 + 3 * 2850 + bonus);
    game.wait(1s);
    EXPECT_THAT(game.get("settlements").childNodes(), IsEmpty());
    EXPECT_TRUE(game.shows("ps3/bg"));
}

TEST(Caravan, TheGuidesArrowMeetsEachControlOfAFirstRun) {
    Game game{Account::member, {.prepare = [](auto& player) { player.gold = player.level = 12; }}};
    // The guide's step is held by a shared object and not by Game. It is set before the screen
    // opens, and the last tap of the test must bring it back to none.
    XinShouYinDaoData::get().xsPromptStep = GuideStep::caravan;
    openCaravan(game);
    // The arrow's tip stops short of its control, so the point tested lies 8 units further along
    // the way it points. The tap then moves the guide on to its next control, which is why these
    // calls must follow the guide's own order.
    const auto follow = [&](const QString& path) {
        const auto& arrow = game.get<GuideArrow>("showXSMC");
        const QPointF tip = arrow.tipOnStage() + arrow.direction() * 8;
        EXPECT_TRUE(game.get(path).areaOnStage().contains(tip)) << path;
        game.tap(path);
    };
    const auto reopenSlots = [&] {
        game.tap("tsUI/closeBtn");
        game.tap("zqBtn");
    };
    follow("ps0/bg");
    game.shot("caravan/guided_start");
    follow("Transport/map3");
    follow("jiaoYi/dest");
    follow("Transport/map1");
    follow("queding");
    takeNotice(game);
    // The position is kept so that closing and reopening the slots can be shown to leave the arrow
    // where it was. The wait of 700 ms after reopening gives the screen time to settle before the
    // two are compared.
    const QPointF atLamp = game.get<GuideArrow>("showXSMC").tipOnStage();
    reopenSlots();
    game.wait(700ms);
    EXPECT_EQ(game.get<GuideArrow>("showXSMC").tipOnStage(), atLamp);
    follow("ps0/jiasu");
    // The dialog shows the guide's own prompt without its frame.
    expectGuidePrompt(game, "showXSMC");
    expectGuidePrompt(game, "simpleDialog/uiCon/xsPrompt");
    expectArrowWithoutFrame(game, "simpleDialog/uiCon/xsPrompt");
    // Its arrow is drawn at twice the dialog's size, as the whole prompt is, and points at the confirm button all along
    // its swing.
    const auto scaleOf = [&](const QString& path) { return game.get(path).sceneTransform().m11(); };
    // m11 is the horizontal scale of a node as long as it is not rotated. Comparing with the
    // dialog's own scale keeps the check independent of the window's size.
    EXPECT_DOUBLE_EQ(scaleOf("simpleDialog/uiCon/xsPrompt/jiantou"), 2 * scaleOf("simpleDialog"));
    const QRectF confirm = game.get("simpleDialog/suerBuy").areaOnStage();
    // Twelve looks 60 ms apart cover 720 ms of the swing. The arrow's area is read anew each time
    // because it moves. It must stay left of the button and span the height of the button's
    // centre.
    for (int frame = 0; frame < 12; ++frame) {
        const QRectF pointer = game.get("simpleDialog/uiCon/xsPrompt/jiantou").areaOnStage();
        EXPECT_LT(pointer.right(), confirm.left());
        EXPECT_TRUE(pointer.top() < confirm.center().y() && pointer.bottom() > confirm.center().y());
        game.wait(60ms);
    }
    game.shot("caravan/guided_speed_up");
    confirmPurchase(game);
    takeNotice(game);
    const QPointF atIncome = game.get<GuideArrow>("showXSMC").tipOnStage();
    reopenSlots();
    game.wait(700ms);
    EXPECT_EQ(game.get<GuideArrow>("showXSMC").tipOnStage(), atIncome);
    follow("ps0/getmoney");
    follow("Transport/returnBtn");
    EXPECT_EQ(XinShouYinDaoData::get().xsPromptStep, GuideStep::none);
    EXPECT_FALSE(game.shows("Transport"));
}

/// A lorry drives the road of a caravan under way without travelling along it, its road running past in a loop, and
/// stands parked at the road's end once it has arrived.
void watchTheRoads(QSize window, const QString& shotName) {
    // The veteran account comes with a caravan under way in ps1 and an arrived one in ps2. The
    // assertion below makes sure of both before their clips are fetched.
    Game game{Account::veteran, {.window = window}};
    openCaravan(game);
    ASSERT_TRUE(game.shows("ps1/times") && game.shows("ps2/getmoney"));
    const Clip& driving = game.get<Clip>("ps1/goodsRoad");
    const Clip& parked = game.get<Clip>("ps2/goodsRoad");
    const auto lorryOf = [&](const char* row) { return game.get(QString{row} + "/goodsRoad/lorry").pos(); };
    const QPointF stands = lorryOf("ps2");
    const double drives = lorryOf("ps1").x();
    std::set<int> frames;
    int loops = 0;
    // Ninety steps of 50 ms watch the road for 4.5 seconds. A frame number lower than the one
    // before means that the clip has started over, so going from 20 to 1 counts as one loop. As
    // last begins at 0, the first step counts none.
    for (int step = 0, last = 0; step < 90; ++step) {
        game.wait(50ms);
        EXPECT_EQ(lorryOf("ps1").x(), drives) << "a lorry that travelled the road would read as the trip's progress";
        loops += driving.currentFrame() < last;
        last = driving.currentFrame();
        frames.insert(last);
    }
    EXPECT_GT(frames.size(), 12U) << "its wheels turn and its road runs past";
    EXPECT_GE(loops, 3);
    EXPECT_FALSE(parked.isPlaying());
    EXPECT_EQ(lorryOf("ps2"), stands);
    EXPECT_GT(stands.x(), drives + 80) << "an arrived lorry stands at the road's end";
    game.shot(shotName);
}

TEST(Caravan, ALorryDrivesTheRoadOfACaravanUnderWayAndStandsAtItsEndOnceArrived) {
    watchTheRoads({Stage::width, Stage::height}, "caravan/roads");
}

TEST(Caravan, ALorryDrivesTheRoadOfACaravanUnderWayAndStandsAtItsEndOnceArrivedOnAPhone) {
    watchTheRoads({2400, 1080}, "caravan/roads_on_a_phone");
}

TEST(Caravan, ACaravanThatArrivesKeepsItsCallForMaintenanceUntilTheNextRecord) {
    Game game{Account::veteran};
    openCaravan(game);
    // Three seconds from its end, past its point of maintenance, and with no stop to stand at.
    game.push(MSG_NET_QUEUE_SHOW_QUEUE, R"({"queue_list": [["011", 2, 1, 9, 4, 6, 3, 80, [0, 0, 450, 0]]]})");
    EXPECT_TRUE(game.shows("ps1/jiasu") && game.shows("ps1/baoyang"));
    // This is half a second more than the three that remain. No new record comes in, so the screen
    // has to bring the caravan in by its own countdown.
    game.wait(3500ms);
    EXPECT_TRUE(game.shows("ps1/getmoney"));
    EXPECT_FALSE(game.shows("ps1/jiasu"));
    EXPECT_TRUE(game.reach(game.get("ps1/baoyang"))) << "the call for maintenance stays lit, and takes taps";
    EXPECT_TRUE(game.reach(game.get("ps1/getmoney")));
    game.shot("caravan/arrived_due_for_maintenance");
    // The same record again, with the remaining time now 0 instead of 3.
    game.push(MSG_NET_QUEUE_SHOW_QUEUE, R"({"queue_list": [["011", 2, 1, 9, 4, 6, 0, 80, [0, 0, 450, 0]]]})");
    EXPECT_FALSE(game.shows("ps1/baoyang")) << "a record of an arrived caravan puts every lamp out";
    EXPECT_TRUE(game.shows("ps1/getmoney"));
}

TEST(Caravan, AVehicleUnderThePointerIsTintedLightBlueByItsColourOffsets) {
    Game game{Account::veteran};
    openCaravan(game);
    ASSERT_TRUE(game.shows("ps0/carimg"));
    // Screenshots are measured in window pixels, so the vehicle's area on the stage is first
    // mapped into the window.
    const QRect area = game.window().mapFromScene(game.get("ps0/carimg").areaOnStage()).boundingRect();
    const QImage before = game.screenshot();
    game.hover("ps0/carimg");
    const QImage under = game.screenshot();
    game.shot("caravan/vehicle_under_pointer");
    game.moveTo({20, 620});
    EXPECT_EQ(game.screenshot().copy(area), before.copy(area)) << "the pointer has gone";

    // Red and green go up by 2 and blue by 50, each as far as full; what the picture leaves clear keeps its colour.
    int added = 0;
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // A channel stops at 255: a blue of 230 gains 25 and not 50. Smaller gains are
            // therefore allowed, but no loss and nothing above the offset.
            const QRgb was = before.pixel(x, y);
            const QRgb is = under.pixel(x, y);
            if (was == is)
                continue;
            ++changed;
            const int red = qRed(is) - qRed(was);
            const int green = qGreen(is) - qGreen(was);
            const int blue = qBlue(is) - qBlue(was);
            // An assertion rather than an expectation, so that the first wrong pixel ends the test
            // instead of every wrong pixel adding a message.
            ASSERT_TRUE(red >= 0 && red <= 2 && green >= 0 && green <= 2 && blue >= 0 && blue <= 50)
                << x << "," << y << ": " << red << " " << green << " " << blue;
            added += red == 2 && green == 2 && blue == 50;
        }
    // These two bounds keep the loop from passing on too little. More than half of the area must
    // have changed, and more than three quarters of the changed pixels must have gained the full
    // 2, 2 and 50.
    EXPECT_GT(changed, area.width() * area.height() / 2);
    EXPECT_GT(added, changed * 3 / 4);

    // A vehicle that leaves its seat under the pointer takes its tint with it; the next one is tinted anew.
    const Node& vehicle = game.get("ps0/carimg");
    // The reference taken above is used across both records below, so the node must outlive the
    // emptying of its seat. The first record empties the seat with a 0 as its second entry, and
    // the next fills it with vehicle 2.
    game.hover("ps0/carimg");
    game.push(MSG_NET_QUEUE_SHOW_QUEUE, R"({"queue_list": [["001", 0, 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 80]]})");
    EXPECT_FALSE(game.shows("ps0/carimg"));
    EXPECT_EQ(vehicle.effects(), Effects{});
    game.push(MSG_NET_QUEUE_SHOW_QUEUE, R"({"queue_list": [["001", 2, 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 80]]})");
    ASSERT_TRUE(game.shows("ps0/carimg"));
    game.moveTo({20, 620});
    EXPECT_EQ(vehicle.effects(), Effects{});
    game.hover("ps0/carimg");
    // The extra parentheses keep the preprocessor from splitting the braced value at its commas.
    EXPECT_EQ(vehicle.effects(), (Effects{.offset = {2, 2, 50}}));
}

TEST(Caravan, RepliesChangeOnlyTheSlotsThatTheyName) {
    Game game{Account::veteran};
    openCaravan(game);
    game.wait(2s);
    game.shot("caravan/slots");
    const QString time = game.textOf("ps1/times");
    // A list that no change of house asked for speaks only of the seats that the house holds.
    game.push(MSG_NET_QUEUE_SHOW_QUEUE, R"({"queue_list": [["031", "1/../car2", 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 29],
        ["041", 1, 0, 0, 0, 0, 0, 0, [], 0, 0, 0, 80], ["1", 3]]})");
    // The pushed list leaves out "011", so ps1 keeps its time. The vehicle id "1/../car2" is no
    // number, and ps3 gets no picture source from it. Seat "041" is not held by this house, so ps4
    // goes on offering a parking place.
    EXPECT_EQ(game.textOf("ps1/times"), time);
    EXPECT_TRUE(game.shows("ps3/badcar"));
    EXPECT_EQ(game.get<Picture>("ps3/carimg").source(), "");
    EXPECT_FALSE(game.shows("ps4/carimg"));
    EXPECT_TRUE(game.shows("ps4/newPark"));

    game.tap("ps1/jiaoyimsg");
    game.tap("ps1/carimg");
    game.shot("caravan/trip_and_vehicle");
    // Both panels opened above belong to seat "011". A reply about "021" must leave their figures
    // alone, and with no wait in between the time still matches to the second.
    const char* otherSeat = R"({"queue_list": [["021", 1, 2, 60, 5, 2, 0]]})";
    game.push(MSG_NET_QUEUE_ADD_SPEEN, otherSeat);
    game.push(MSG_NET_QUEUE_ADD_OILES, otherSeat);
    EXPECT_EQ(game.textOf("transms/shijian"), time);
    EXPECT_EQ(game.textOf("carabout/naili"), "40/100");

    // A refusal comes as a negative number, as such a number in quotes, or as an empty list. The
    // award_cash beside a refusal must not be shown as a reward, and the unlisted code -7 brings
    // no notice.
    const std::tuple<int, const char*, QString> refusals[] = {
        {MSG_NET_QUEUE_ADD_FIX, R"({"queue_list": -3, "award_cash": 9})", "现在不能维修"},
        {MSG_NET_QUEUE_ADD_RELIA, R"({"queue_list": []})", "现在不能保养"},
        {MSG_NET_QUEUE_ADD_SPEEN, R"({"queue_list": -1})", "加速失败"},
        {MSG_NET_QUEUE_CREATE, R"({"queue_list": "-5"})", "今日跑商次数已用完"},
        {MSG_NET_QUEUE_CREATE, R"({"queue_list": []})", "车队未能出发"},
        {MSG_NET_QUEUE_CREATE, R"({"queue_list": -7})", ""},
    };
    // Clears whatever notice is still up. Each pass below does the same for its own, so the empty
    // text expected for -7 cannot be hidden by an older notice.
    takeNotice(game);
    for (const auto& [id, content, notice] : refusals) {
        game.push(id, content);
        EXPECT_FALSE(game.find("addMoney"));
        EXPECT_EQ(takeNotice(game), notice) << content;
    }

    game.tap("carabout/ws");
    EXPECT_EQ(game.textOf("carabout/naili"), "100/100");
    takeNotice(game);
    game.tap("transms/closebtn1");
    game.confirmAlert();
    EXPECT_EQ(takeNotice(game), "本次跑商已取消");
    game.push(MSG_NET_QUEUE_SHOW_VEHICLES_INFOS, R"({"seat_id": "011", "vehicle_infos": {"curr_oiles": 37.6,
        "max_oiles": 100, "curr_relia": 62.5, "curr_miles": 80.9, "max_miles": 90}})");
    // Fractions are cut off: 37.6 shows as 37 and 80.9 as 80. The figure in guzhang is what the
    // reliability lacks: 62.5 counts as 62, and 100 - 62 = 38.
    EXPECT_EQ(game.textOf("carabout/naili"), "37/100");
    EXPECT_EQ(game.textOf("carabout/guzhang"), "38%") << "the reliability is taken in whole percent";
    EXPECT_EQ(game.textOf("carabout/naijiu"), "80/90");
    game.tap("carabout/dq");
    EXPECT_TRUE(game.shows("ps1/buycar"));
}

TEST(Caravan, ARefusedVisitLeavesThePlayerInTheHouseBefore) {
    Game game{Account::veteran};
    openCaravan(game);
    game.tap("_friendCon/tab");
    game.wait(600ms);
    const QString host = game.textOf("friendCon0/_name");
    game.tap("friendCon0");
    const Value hostId = game.lastRequest(MSG_NET_QUEUE_CHANGE_USR)["target_uid"];
    EXPECT_EQ(game.textOf("_friendName"), host);
    EXPECT_TRUE(game.shows("ps0/friendcar"));
    EXPECT_FALSE(game.shows("ps1/jiasu"));
    EXPECT_FALSE(game.shows("ps4/newPark"));
    game.shot("caravan/friends_house");

    // Leaves the host as the one friend known to the sandbox server, so the visit to friendCon1 is
    // refused although the list on the screen still offers it. The name, the mark and the next
    // request must all stay with the host.
    game.player().state<sandbox::Friends>().ids = {hostId.toInt()};
    game.tap("friendCon1");
    EXPECT_EQ(game.textOf("_friendName"), host);
    EXPECT_TRUE(game.shows("friendCon0/_selectedImg"));
    game.tap("ps2/getmoney");
    EXPECT_EQ(game.lastRequest(MSG_NET_QUEUE_COMPLETE)["target_uid"], hostId);
    EXPECT_TRUE(game.shows("ps2/bg"));

    // The waits carry the friend's caravan from one halt to the next. The weishi lamp has to be
    // tapped before the trip goes on towards the later ones.
    game.wait(10s);
    game.tap("ps1/weishi");
    game.wait(10s);
    EXPECT_TRUE(game.shows("ps1/baoyang"));
    game.wait(10s);
    game.shot("caravan/repair_lamp");
    game.tap("ps1/weixiu");
    EXPECT_EQ(takeNotice(game), "修好了，继续上路");

    game.tap("_friendCon/_nextPage");
    // The first row of the second page is number 11, so a page holds ten friends.
    EXPECT_EQ(game.textOf("friendCon0/_xuhao"), "11.");
    game.tap("_getMyHomeBtn");
    EXPECT_TRUE(game.shows("_getInBtn"));
    EXPECT_TRUE(game.shows("ps2/getmoney"));
}

TEST(Caravan, OfTwoQuickHouseChangesTheLastConfirmedStands) {
    Game game{Account::veteran};
    openCaravan(game);
    game.tap("_friendCon/tab");
    game.wait(600ms);
    game.sandbox.server.mute(MSG_NET_QUEUE_CHANGE_USR);
    // Plays the server's answer to one change of house: the consent first, then the slots of that
    // house. The consent names no house, so the screen must tell by the order of its requests
    // which one is meant.
    const auto confirm = [&](const char* slotList) {
        game.push(MSG_NET_QUEUE_CHANGE_USR, R"({"stat": true})");
        game.push(MSG_NET_QUEUE_SHOW_QUEUE, slotList);
    };
    const char* fifthSeat = R"({"queue_list": [["041", 1]]})";
    const char* firstSeat = R"({"queue_list": [["001", 1]]})";

    game.tap("friendCon0");
    game.tap("friendCon1");
    // Answers the visit to friendCon0, which the tap on friendCon1 has already overtaken. Its
    // vehicle in the fifth seat must not be left standing once the second answer is in.
    confirm(fifthSeat);
    confirm(firstSeat);
    EXPECT_FALSE(game.shows("ps4/carimg")) << "That vehicle stands in the first friend's house";

    game.tap("_getMyHomeBtn");
    game.tap("friendCon0");
    confirm(firstSeat);
    game.push(MSG_NET_QUEUE_CHANGE_USR, R"({"stat": false})");
    // friendCon0 was tapped last, yet after the refusal the latest request names the player. The
    // screen has asked for the confirmed house again, and the confirm below answers that request.
    EXPECT_EQ(game.lastRequest(MSG_NET_QUEUE_CHANGE_USR)["target_uid"], game.player().id);
    confirm(firstSeat);
    EXPECT_TRUE(game.shows("ps4/newPark"));
}

TEST(Caravan, AnswersToWhatThePlayerHasLeftAreDropped) {
    Game game{Account::veteran};
    openCaravan(game);
    game.sandbox.server.mute(MSG_NET_QUEUE_FREE_TOOLS);
    game.tap("ps0/bg");
    game.tap("Transport/map3");
    // The dialog is closed before its list of vehicles comes. The empty list pushed next must then
    // pass without a notice.
    game.tap("jiaoYi/closeBtn");
    game.push(MSG_NET_QUEUE_FREE_TOOLS, R"({"tool_list": []})");
    EXPECT_EQ(game.noticeText(), "");

    const char* trip = R"({"seat_id": "011", "queue_infos": {"tool_id": 2, "remain_time": 9}})";
    const char* vehicle = R"({"seat_id": "011", "vehicle_infos": {"car_id": 2}})";
    game.push(MSG_NET_SHOW_QUEUEINFOS, trip);
    game.push(MSG_NET_QUEUE_SHOW_VEHICLES_INFOS, vehicle);
    EXPECT_FALSE(game.shows("transms")) << "The slots have given way to the map";
    EXPECT_FALSE(game.shows("carabout"));

    game.tap("Transport/returnBtn");
    // These three arrive while the caravan screen is closed. Opening it again must not bring up
    // the panels they would have filled.
    game.push(MSG_NET_QUEUE_SHOW_VEHICLES, R"({"vehicles_list": [[1, "a"]]})");
    game.push(MSG_NET_SHOW_QUEUEINFOS, trip);
    game.push(MSG_NET_QUEUE_SHOW_VEHICLES_INFOS, vehicle);
    openCaravan(game);
    EXPECT_FALSE(game.shows("buycarui"));
    EXPECT_FALSE(game.shows("transms"));
    EXPECT_FALSE(game.shows("carabout"));
    // The counterpart to the checks above: the same message does open its panel while the slots
    // are showing, so it was dropped for its timing and not for its content.
    game.push(MSG_NET_SHOW_QUEUEINFOS, trip);
    EXPECT_TRUE(game.shows("transms"));
}

TEST(Caravan, EachTransferIsBookedInItsOwnDirection) {
    Game game{Account::veteran};
    openCaravan(game);
    const auto transfer = [&](const QString& link, const QString& amount) {
        game.tap(link);
        game.type("_input", amount);
        game.tap("_sureBtn");
    };
    const int copper = game.player().copper;
    game.tap("_getOutBtn");
    game.tap("tiquWnd/_maxBtn");
    game.shot("caravan/withdrawal");
    game.tap("tiquWnd/_cancelBtn");
    // Far more than the purse holds, so the whole purse is moved: it falls to 0 and the player's
    // copper rises by 24000.
    transfer("_getOutBtn", "999999999");
    EXPECT_EQ(shownPurse(game), 0);
    EXPECT_EQ(game.player().copper, copper + 24000);
    takeNotice(game);
    game.tap("_getInBtn");
    game.shot("caravan/deposit");
    game.tap("zhuanruWnd/_cancelBtn");
    transfer("_getInBtn", "500");
    takeNotice(game);

    game.sandbox.server.mute(MSG_NET_QUEUE_TRANS_MONEY);
    // This withdrawal gets no answer, and the 10 seconds let it lapse. Were it still awaited, the
    // first reply below would be booked as a withdrawal instead of a deposit.
    transfer("_getOutBtn", "1");
    game.wait(10s);
    transfer("_getInBtn", "300");
    transfer("_getOutBtn", "100");
    // A reply gives a sum but no direction, so replies are matched to the requests in the order
    // they were sent. From 500 the deposit of 300 makes 800, and the withdrawal of 100 then leaves
    // 700.
    game.push(MSG_NET_QUEUE_TRANS_MONEY, R"({"stat": true, "sumt": 300})");
    EXPECT_EQ(shownPurse(game), 800);
    game.push(MSG_NET_QUEUE_TRANS_MONEY, R"({"stat": true, "sumt": 100})");
    EXPECT_EQ(shownPurse(game), 700);
    takeNotice(game);

    game.tap("_addPaoShangBtn");
    confirmPurchase(game);
    EXPECT_EQ(game.textOf("_paoshangNumber"), "0/11");
}

TEST(Caravan, ATownsTipShowsItsOwnAnswerAndReusesIt) {
    Game game{Account::veteran};
    openCaravan(game);
    game.tap("tsUI/closeBtn");
    game.hover("Transport/map7");
    EXPECT_EQ(game.textOf("cityTip/_orName"), "白苇淀");
    game.shot("caravan/town_tip");

    game.sandbox.server.mute(MSG_QUEUE_CITYTIPSINFOS);
    // Two towns are asked about in turn and one answer comes. It belongs to map3, so the tip, by
    // now on map4, stays empty, while the answer is kept for the next visit to map3.
    game.hover("Transport/map3");
    game.hover("Transport/map4");
    game.push(MSG_QUEUE_CITYTIPSINFOS, R"({"citys": {"out": [], "rece": []}, "own_attr": ["赵村", 5]})");
    EXPECT_EQ(game.textOf("cityTip/_orName"), "");
    game.clearRequests();
    game.hover("Transport/map3");
    EXPECT_EQ(game.textOf("cityTip/_orName"), "赵村");
    EXPECT_THAT(game.requests(MSG_QUEUE_CITYTIPSINFOS), IsEmpty());
    // map7 was answered at the start of the test, but after these 10 seconds hovering over it
    // sends a request again.
    game.wait(10s);
    game.hover("Transport/map7");
    EXPECT_THAT(game.requests(MSG_QUEUE_CITYTIPSINFOS), SizeIs(1));

    game.tap("Transport/map1");
    EXPECT_EQ(takeNotice(game), "这里不出产货物，请换一个出发地");
    game.tap("jiaoYi/closeBtn");
    game.tap("Transport/map7");
    game.tap("jiaoYi/dest");
    game.wait(1s);
    EXPECT_EQ(game.textOf("jian14/num"), "59");
    game.shot("caravan/destinations");
    game.tap("zqBtn");
    EXPECT_FALSE(game.shows("jian14"));
}

TEST(Caravan, ThePickerPagesTheFitVehiclesAndPrefersTheSlotsOwn) {
    Game game{Account::veteran};
    openCaravan(game);
    game.sandbox.server.mute(MSG_NET_QUEUE_FREE_TOOLS);
    game.tap("ps3/bg");
    game.tap("Transport/map3");
    // The vehicle at 129 is not offered, so there is none to send out. In the next list the one at
    // 130 is, which puts the limit between the two.
    game.push(MSG_NET_QUEUE_FREE_TOOLS, R"({"tool_list": [["001", 1, "worn", 9, 9, 129, 100]]})");
    game.tap("jiaoYi/dest");
    EXPECT_EQ(takeNotice(game), "请先选择车辆");

    game.push(MSG_NET_QUEUE_FREE_TOOLS, R"({"tool_list": [["001", 1, "a", 9, 9, 130, 100], ["011", 1, "b", 9, 9, 99],
        ["021", 1, "c", 9, 9, 99], ["041", 2, "d", 9, 9, 99], ["031", 3, "e", 9, 9, 99]]})");
    EXPECT_EQ(game.textOf("carlist/car0/carname"), "a");
    // The picker was opened from ps3, so the vehicle of seat "031" is chosen although "a" of seat
    // "001" heads the list.
    EXPECT_EQ(game.lastRequest(MSG_NET_QUEUE_ARRIVE_CITYINFOS)["seat_id"].toString(), "031");
    game.tap("carlist/_nextPage");
    // Vehicle type 2 occurs once in the list, at seat "041". Turning the page has therefore
    // changed the choice as well as the rows.
    EXPECT_EQ(game.get<Picture>("tscar").source(), "images/Transport/car2.png");
}

TEST(Caravan, APushedPageOpensTheLog) {
    Game game{Account::veteran};
    openCaravan(game);
    game.command("/tradelog");
    EXPECT_EQ(game.textOf("dtMainCon/showPage"), "1/2");
    game.shot("caravan/log");
    game.type("dtMainCon/_input", "999");
    game.tap("dtMainCon/_goBtn");
    EXPECT_EQ(game.textOf("dtMainCon/_input"), "2");
    game.clearRequests();
    game.tap("dtMainCon/_nextPage");
    game.tap("_myBtn");
    game.tap("_friendBtn");
    // Three taps lead to two requests. Requests count pages from 0, so page 1 here is the page
    // shown as 2, and the change of category starts again at page 0.
    EXPECT_THAT(game.requests(MSG_NET_QUEUE_USER_VISIT),
        ElementsAre(json(R"({"page": 1, "cat_id": 1})"), json(R"({"page": 0, "cat_id": 2})")));

    game.push(MSG_NET_QUEUE_USER_VISIT, R"({"friends": [["<b>阿福", 2, 0, "<u>9", 0]]})");
    // Tags in a name or a sum appear as plain characters and are not taken as formatting. The list
    // holds one record, so the second row is hidden.
    EXPECT_EQ(game.textOf("_msgCon0/msg"), "<b>阿福赚得了<u>9。");
    EXPECT_FALSE(game.shows("_msgCon1"));
}

} // namespace
} // namespace velbor
