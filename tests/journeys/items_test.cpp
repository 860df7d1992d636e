/*
 * Plays the backpack, shops, workshop, strengthening and mall by taps, and compares the screens
 * with the bag, currencies and requests that the sandbox server holds. The helpers at the top find
 * a cell by the item it shows, so tests seldom depend on where an item lies. Held-back replies,
 * pushed messages and waits on the clock bring about the orders of events that a quick server
 * would hide. Shared objects such as the guide's data, the platform's data and the item formulas
 * are changed directly where a test needs a state that no tap gives.
 */
#include "data/items/item_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/message_ids.h"
#include "sandbox/game/dialogs.h"
#include "screens/items/shops/goods_cell.h"
#include "screens/items/strengthening/equipment_message.h"
#include "shell/modules.h"
#include "shell/platform_data.h"
#include "stage/stage.h"
#include "tests/support/game.h"
#include "tests/support/testing.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

using namespace CProtocol;

constexpr auto bagButton = "MainUI/_tubiao3";
constexpr auto workshopButton = "MainUI/_tubiao4";
constexpr auto strengthenButton = "MainUI/_tubiao6";
constexpr auto mallButton = "MainUI/_tubiao10";
constexpr int powder = 13000;
constexpr int stone = 14050;
// Refined tiers follow on from this id: mine + 1 is 51111, the first of them.
constexpr int mine = 51110;

/// The path of the first of the numbered nodes that shows an item.
template <class Cell>
QString pathOf(Game& game, const QString& family, int Cell::*field, int itemId) {
    // Stops at the first number that has no node, so the family must be numbered from 0 without
    // gaps. With several matches, the lowest number wins.
    for (int index = 0; game.find(family + str(index)); ++index)
        if (game.get<Cell>(family + str(index)).*field == itemId)
            return family + str(index);
    // Names no numbered node, so a test can compare against it to say that the item is not among
    // the cells.
    return family + "?";
}

// Sees the cells as they are now: an item on another page or under another tab is not found.
QString bagCell(Game& game, int itemId) {
    return pathOf(game, "Backpack/cell", &wupin::itemid, itemId);
}

QString good(Game& game, const QString& shop, int itemId) {
    return pathOf(game, shop + "/goods", &GoodsCell::wupinId, itemId);
}

// Needs the backpack open on a first page that holds the whole bag, since the 40 cells of one page
// are compared with every stack on the server. Keying by position checks where each stack lies as
// well as what it is.
void expectBagAsOnServer(Game& game) {
    std::map<int, sandbox::Stack> shown;
    for (int index = 0; index < 40; ++index)
        if (const auto& slot = game.get<wupin>("Backpack/cell" + str(index)); !slot.isEmpty())
            shown[slot.position] = {slot.itemid, slot.count};
    const auto& bag = game.player().bag;
    EXPECT_EQ(shown, bag.stacks());
    EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(bag.used()) + "/");
    EXPECT_EQ(game.textOf("Backpack/_zonggong"), str(bag.capacity));
}

void deliverHeldBack(Game& game, int messageId) {
    game.sandbox.server.release(messageId);
    game.settle();
}

TEST(Items, BuyingSellingAssemblingRefiningAndStrengtheningAgreeWithTheServer) {
    Game game{Account::member};
    const auto& bag = game.player().bag;

    game.talkTo(Npc::pedlar, Function::shop);
    game.tap(bagButton);
    game.shot("items/shop_and_backpack");
    game.tap(good(game, "NewShopping", 13120));
    game.type("_buyUICom/_countInput", "4");
    game.tap("_buyUICom/_buyBut");
    EXPECT_EQ(bag.count(13120), 4);
    game.tap(bagCell(game, powder));
    EXPECT_FALSE(game.get("useWnd/_useBtn").isEnabled());
    game.tap("useWnd/_sellBtn");
    game.type("sale/_countInput", "3");
    game.tap("sale/_buyBut");
    // 27 left after selling 3 means that the sale took exactly the number typed from a stack of
    // 30.
    EXPECT_EQ(bag.count(powder), 27);
    expectBagAsOnServer(game);
    game.tap("NewShopping/closeBtn");
    // The shop opened together with the backpack, and closing the shop must take the backpack with
    // it.
    EXPECT_FALSE(game.shows("Backpack/window"));

    game.tap(workshopButton);
    game.type("dismantling/count/_count", "3");
    game.tap("dismantling/certain");
    // Three mines at one minute each.
    EXPECT_EQ(game.textOf("buffer0/_resetTime"), "03分00秒");
    game.wait(2s);
    game.tap("buffer0/_speedUp");
    game.tap("speedup/_sureBtn");
    EXPECT_FALSE(game.shows("buffer0"));
    EXPECT_EQ(bag.count(mine), 9);
    game.tap("Workshop/factory1");
    game.type("composite/count/_count", "5");
    // Refining takes three mines for each one made. The count typed was 5, but 9 mines suffice for
    // 3, so the count is cut to 3, the cost reads 9, and three of the next tier come out below.
    EXPECT_EQ(game.textOf("_consumeItem"), "9");
    game.tap("composite/certain");
    EXPECT_EQ(bag.count(mine + 1), 3);
    game.tap("Workshop/closeBtn");

    game.tap(strengthenButton);
    game.tap("_hero12");
    game.tap("_qianghua");
    EXPECT_EQ(bag.count(20001), 1);
    EXPECT_EQ(game.textOf("piece0/lv"), "强化等级：1");
    // The strengthening has used up stones, so the count on the panel must be the one after the
    // step.
    EXPECT_EQ(game.textOf("_currHas"), str(bag.count(stone)));
    game.tap("QianghuaModule/closeBtn");

    game.tap(bagButton);
    // Opened afresh, the backpack must show everything that the workshop and the strengthening
    // have changed since it was closed.
    expectBagAsOnServer(game);
    game.tap(mallButton);
    EXPECT_EQ(game.textOf("Mall/_textLabel1"), str(game.player().coupons));
    EXPECT_EQ(game.textOf("Mall/_textLabel2"), str(game.player().gold));
    EXPECT_EQ(game.textOf("MainUI/_currTB"), str(game.player().copper));
    EXPECT_EQ(game.textOf("MainUI/_currYY"), str(game.player().gold));
}

TEST(Items, TheBackpackPagesUsesDropsAndGrows) {
    Game game{Account::veteran};
    const auto& bag = game.player().bag;
    game.tap(bagButton);
    game.tap("Backpack/cell12");
    game.shot("items/backpack");
    game.tap("useWnd/_cancelBtn");
    game.tap("_pageControl/_nextPage");
    // A change to the bag while the second page shows must not turn the page back. The powder lies
    // on the first page, so no cell here shows it.
    game.command("/give 13000 1");
    EXPECT_EQ(game.textOf("_pageControl/_pageInfo"), "2/2");
    EXPECT_EQ(bagCell(game, powder), "Backpack/cell?");

    game.tap("Backpack/label5");
    const int copper = game.player().copper;
    game.tap(bagCell(game, 17051));
    game.tap("useWnd/_useBtn");
    EXPECT_EQ(game.player().copper, copper + 5000);
    EXPECT_EQ(game.textOf(bagCell(game, 17051)), "x4");

    // The path is kept because the item can no longer be searched for once it has been dropped,
    // and the same cell must then be empty.
    const QString medals = bagCell(game, 16010);
    game.tap(medals);
    game.tap("useWnd/_dropBtn");
    game.confirmAlert();
    EXPECT_EQ(bag.count(16010), 0);
    EXPECT_TRUE(game.get<wupin>(medals).isEmpty());

    game.tap("Backpack/expandBtn");
    game.tap("addCapacity/_buy");
    EXPECT_EQ(game.textOf("_zonggong"), "104");
    EXPECT_EQ(game.textOf("_xianyou"), str(bag.used()) + "/");

    game.tap("Backpack/closeBtn");
    game.tap(bagButton);
    // Closing forgets both the chosen tab and the page: the next opening asks for the first of
    // each.
    EXPECT_EQ(game.lastRequest(MSG_NET_USER_ITEMS), json(R"({"id": 1, "page": 1})"));

    game.push(MSG_NET_STORE, R"({"type": 1, "sell": {"1002": 5, "3001": 6, "10010": 7}})");
    // The id pushed last has to stand in the first cell, so the order of the message is not the
    // order of the shelf.
    EXPECT_EQ(good(game, "NewShopping", 10010), "NewShopping/goods0");
    game.tap("Backpack/closeBtn");
    // The reverse of closing the shop: here the backpack is closed, and the shop must go with it.
    EXPECT_FALSE(game.shows("NewShopping/window"));
}

TEST(Items, TheMallSellsForEitherCurrencyAndLeadsToPaymentWhenItIsShort) {
    Game game{Account::member};
    game.tap(mallButton);
    game.shot("items/mall");
    game.tap(good(game, "Mall", stone));
    // A count above the limit is cut to 99 as it is typed.
    game.type("_inputBuyNum", "150");
    EXPECT_EQ(game.textOf("_inputBuyNum"), "99");
    game.type("_inputBuyNum", "49");
    // One step up from 49 gives 50, at 3 coupons each 150 in all. That uses up the coupons, and 50
    // added to the 12 stones already owned make 62.
    game.tap("mallBuy/nextBtn");
    game.tap("_liquanGouImg");
    EXPECT_EQ(game.textOf("_buyTotalNum"), "150");
    game.shot("items/mall_buy");
    game.tap("mallBuy/_buyBtn");
    EXPECT_EQ(game.player().bag.count(stone), 62);
    EXPECT_EQ(game.textOf("Mall/_textLabel1"), "0");

    game.clearRequests();
    const auto buyTwoForCoupons = [&] {
        game.tap(good(game, "Mall", 17021));
        game.tap("mallBuy/_nextPage");
        game.tap("mallBuy/_buyBtn");
    };
    auto& platform = PlatformData::get();
    // Takes the platform id away and keeps it for later. Without it, too few coupons end in a
    // notice. Once it is put back, the same purchase leads to payment.
    const QString uid = std::exchange(platform.uid, {});
    buyTwoForCoupons();
    EXPECT_EQ(game.noticeText(), "礼券不足，无法购买");
    game.wait(2s);

    game.tap(good(game, "Mall", 34700));
    game.tap("mallBuy/_maxNext");
    // The count already stands at its maximum, so one more step must leave it at 20.
    game.tap("mallBuy/nextBtn");
    EXPECT_EQ(game.textOf("_inputBuyNum"), "20");
    game.tap("_buyCancel");
    game.tap(mallButton);
    game.tap(mallButton);

    platform.uid = uid;
    buyTwoForCoupons();
    // The item, the count after one step up, and the price of a single piece, not of both.
    EXPECT_EQ(std::tuple(platform.currentItemID, platform.currentItemCount, platform.currentItemPrice),
        std::tuple(17021, 2, 15));
    EXPECT_THAT(game.requests(MSG_STORE_BUY_ITEM), IsEmpty());
    // The mall was closed and opened again since the requests were cleared, and must not have
    // asked for its goods a second time.
    EXPECT_THAT(game.requests(MSG_NET_SHOP), IsEmpty());
}

TEST(Items, TheMallShowsTheServersPictureAndSellsForGoldThroughTheSocialPlatform) {
    Game game{Account::member};
    game.tap(mallButton);
    game.push(MSG_NET_SHOP, R"({"14999": [14051, "新货", 7, 1]})");
    EXPECT_FALSE(game.shows("Mall/goods1"));
    // The pushed entry has id 14999 but names picture 14051. The cell must draw the picture named,
    // while the purchase below still goes by the id.
    EXPECT_EQ(game.get<wupin>("Mall/goods0/_maiImg")._pic, 14051);

    // With both values set, a purchase for gold goes out as a payment message of the platform
    // instead of the usual purchase. Its reply is held back, since the request is what matters
    // here.
    PlatformData::get().openid = PlatformData::get().openkey = "x";
    game.sandbox.server.mute(CProtocolZunt::MSG_ZUNT_PAY_INF);
    game.tap("Mall/goods0");
    EXPECT_EQ(game.get<wupin>("mallBuy/wupinImg")._pic, 14051);
    EXPECT_EQ(game.textOf("mallBuy/itemName"), "新货");
    game.tap("mallBuy/_nextPage");
    game.shot("items/mall_new_good");
    game.tap("mallBuy/_buyBtn");
    // The price is that of one piece, 7, and the count of 2 goes beside it without being
    // multiplied in.
    EXPECT_EQ(game.lastRequest(CProtocolZunt::MSG_ZUNT_PAY_INF), json(R"({"yy": 7, "iid": 14999, "num": 2})"));
    EXPECT_THAT(game.requests(MSG_STORE_BUY_ITEM), IsEmpty());
}

TEST(Items, AssemblyFollowsFreshCountsQuickBuysAndTheClock) {
    Game game{Account::veteran};
    game.tap(workshopButton);
    EXPECT_EQ(game.textOf("buffer0/_resetTime"), "01时15分00秒");
    game.tap("dismantling/certain");
    game.tap("dismantling/certain");
    // The first tap uses up the choice of a mine, so the second finds nothing chosen and sends no
    // request.
    EXPECT_EQ(game.requests(MSG_DILEI_GROUP).size(), 1);
    // With no mine chosen any more, a tap says what to do first.
    EXPECT_EQ(game.noticeText(), "请先在左边选择要组装的地雷");
    game.wait(2s);

    game.tap("Workshop/well/_item0");
    game.type("dismantling/count/_count", "99");
    EXPECT_EQ(game.textOf("info/_item0/_count"), "100");
    game.shot("items/assembly");
    // Buys just the powder that is lacking: the stack comes to the 100 needed, and the 7 given
    // afterwards make it 107.
    game.tap("_quickBuy");
    game.tap("quickBuy/_buyBut");
    EXPECT_FALSE(game.shows("_quickBuy"));
    game.command("/give 13000 7");
    game.tap("Workshop/well/_item0");
    EXPECT_EQ(game.textOf("info/_item0/slot"), "x107");

    game.wait(59s);
    EXPECT_FALSE(game.shows("buffer1"));
    // Two seconds were waited before and 59 now, 61 in all: 1:15:00 less 1:01 is 1:13:59. The
    // one-minute job beside it is finished, which adds one mine to the 40 owned.
    EXPECT_EQ(game.textOf("buffer0/_resetTime"), "01时13分59秒");
    EXPECT_EQ(game.player().bag.count(mine), 41);

    // Answers that come after the player has changed the tab.
    game.sandbox.server.mute(MSG_SPEED_UP_ZUOFAN);
    game.sandbox.server.mute(MSG_GET_JL_ITEMS);
    game.tap("buffer0/_speedUp");
    game.tap("speedup/_option0");
    game.tap("speedup/_sureBtn");
    // The tab changes while the answer to the speeding up is held, and changes back before the
    // list for refining arrives.
    game.tap("Workshop/factory1");
    deliverHeldBack(game, MSG_SPEED_UP_ZUOFAN);
    game.tap("Workshop/factory0");
    deliverHeldBack(game, MSG_GET_JL_ITEMS);
    // The first option takes off 30 minutes, from 1:13:59 to 43:59, and that must show although
    // the answer came while the other tab was open.
    EXPECT_EQ(game.textOf("buffer0/_resetTime"), "43分59秒");
    // The list for refining arrived after the assembly tab had come back, so its sources must not
    // be drawn there.
    EXPECT_FALSE(game.shows("Workshop/well/_item1"));
}

TEST(Items, TheWorkshopStandsAtTheMeasuresOfItsLayout) {
    Game game{Account::veteran};
    game.tap(workshopButton);
    // Its layout is drawn 1.4 times as wide and 1.35 times as high.
    const QRectF cell = game.get("Workshop/well/_item0").areaOnStage();
    // 137 * 1.4 is 191.8 across, and 61 * 1.35 is 82.35 down. One unit of difference is let
    // through.
    EXPECT_NEAR(cell.width(), 137 * 1.4, 1);
    EXPECT_NEAR(cell.height(), 61 * 1.35, 1);
    const QRectF picture = game.get("Workshop/well/_item0/_wp").areaOnStage();
    EXPECT_NEAR(picture.width(), 43 * 1.4, 1);
    EXPECT_NEAR(picture.height(), 43 * 1.35, 1);
    EXPECT_TRUE(cell.contains(picture));

    const QRectF well = game.get("Workshop/well").areaOnStage();
    // Ends on the tab it began with, so that both the growing of a chosen tab and the shrinking of
    // one left behind are seen.
    for (const int shown : {0, 1, 0}) {
        game.tap("Workshop/factory" + str(shown));
        for (const int tab : {0, 1}) {
            const QRectF area = game.get("Workshop/factory" + str(tab)).areaOnStage();
            // 35 and 33 rows of the layout, drawn 1.35 times as high.
            EXPECT_NEAR(area.height(), (tab == shown ? 35 : 33) * 1.35, 0.01) << shown << " " << tab;
            // Both tabs rest on the top edge of the list, so the extra height of the chosen one,
            // 47.25 against 44.55, must go upwards.
            EXPECT_NEAR(area.bottom(), well.top(), 0.01) << shown << " " << tab;
        }
    }
}

TEST(Items, TheStrengtheningListTabsAndEffectStandAtTheMeasuresOfTheLayoutDrawn1_5TimesAsLarge) {
    Game game{Account::veteran};
    game.tap(strengthenButton);
    // The pitches are measured between neighbours, so a second tab and a second row must be there.
    // Otherwise the test stops here.
    ASSERT_TRUE(game.shows("_hero1"));
    ASSERT_TRUE(game.shows("piece1"));
    const auto area = [&](const char* path) { return game.get(path).areaOnStage(); };
    // Measured on the stage, against the layout's pixels.
    const std::tuple<const char*, double, double> cases[] = {
        {"list width", area("container").width(), 151},
        {"list height", area("container").height(), 330},
        {"row width", area("piece0").width(), 137},
        {"row height", area("piece0").height(), 63},
        {"row pitch", area("piece1").top() - area("piece0").top(), 65},
        {"row inset", area("piece0").left() - area("container").left(), 2},
        {"tab pitch", area("_hero1").top() - area("_hero0").top(), 40},
        {"tab column, seven tabs", area("heroColumn").height(), 7 * 40},
        // The success effect stands at (303, 157) of the layout, which is drawn from (100, -50), and the panel's
        // picture lies under it.
        {"effect across", game.get("updateEqu").scenePos().x() - 100, 303},
        {"effect down", game.get("updateEqu").scenePos().y() + 50, 157},
        {"picture across", area("equipmentMessage/_armImg").center().x() - 100, 303},
        {"picture down", area("equipmentMessage/_armImg").center().y() + 50, 157},
    };
    // The effect, for example, must stand at 303 * 1.5 = 454.5 from the layout's left edge, which
    // is 554.5 on the stage once the 100 is added back.
    for (const auto& [what, drawn, layout] : cases)
        EXPECT_NEAR(drawn, layout * 1.5, 0.01) << what;
    game.shot("items/strengthening_list");
}

TEST(Items, TheGuideLeadsThroughTheWorkshopAndStrengthening) {
    Game game{Account::member, {.prepare = [](auto& player) { player.level = 7; }}};
    auto& guide = XinShouYinDaoData::get();
    // Set before the workshop opens, so that the screen comes up already under the guide's step.
    guide.xsPromptStep = GuideStep::workshop;
    game.tap(workshopButton);
    // The arrow turns to the list once it has come.
    game.wait(200ms);
    game.shot("items/guided_list");
    game.tap("Workshop/well/_item0");
    game.shot("items/guided_assembly");
    game.tap("dismantling/certain");
    game.tap("Workshop/closeBtn");
    // The step ends with the closing of the workshop, which also hands on to the next part of the
    // guide through isBuZhen.
    EXPECT_EQ(guide.xsPromptStep, GuideStep::none);
    EXPECT_TRUE(guide.isBuZhen);

    game.wait(2s);
    // The guide is put on its next step by hand, and that step must again last until the
    // strengthening screen has been closed.
    guide.xsPromptStep = GuideStep::strengthening;
    game.tap(strengthenButton);
    game.tap("_hero12");
    game.shot("items/guided_strengthening");
    game.tap("_qianghua");
    game.shot("items/guided_closing");
    game.tap("QianghuaModule/closeBtn");
    EXPECT_EQ(guide.xsPromptStep, GuideStep::none);
}

TEST(Items, RefiningOffersTheTiersThatAreOpenAndHigher) {
    Game game{Account::veteran, {.prepare = [](auto& player) {
                  player.level = 39;
                  for (const int id : {51112, 54110, 52111})
                      player.bag.add({id, 9});
              }}};
    game.tap(workshopButton);
    game.sandbox.server.mute(MSG_GET_JL_ITEMS);
    game.tap("Workshop/factory1");
    // The assembly tab's mine cannot be taken for a source while the list is awaited.
    EXPECT_FALSE(game.shows("Workshop/well/_item0"));
    deliverHeldBack(game, MSG_GET_JL_ITEMS);
    EXPECT_EQ(game.textOf("_hasItem"), "40");
    EXPECT_TRUE(game.shows("composite/Item3"));
    // At level 39 the fourth tier offered is open and the fifth is not, so the list ends before
    // Item4.
    EXPECT_FALSE(game.shows("composite/Item4"));
    game.type("composite/count/_count", "20");
    game.tap("composite/Item1");
    // 40 mines at three apiece make 13 at most, with one left over, so the 20 typed is cut to 13.
    EXPECT_EQ(game.textOf("composite/count/_count"), "13");
    game.tap("composite/count/_nextPage");
    // 36 is 12 times three: the button named _nextPage takes one off the 13.
    EXPECT_EQ(game.textOf("_consumeItem"), "36");
    game.shot("items/refining");

    // Item2 would make mine + 3, and its formula is taken out of the client's table. A tier
    // without a formula must leave the cost empty instead of keeping the last one's figure.
    std::erase_if(ItemData::get().itemFormulas, [](const ItemFormula& row) { return row.targetId == mine + 3; });
    game.tap("composite/Item2");
    EXPECT_EQ(game.textOf("_consumeItem"), "");

    game.tap("Workshop/well/_item1");
    game.tap("composite/Item1");
    EXPECT_EQ(game.noticeText(), "只能精炼成更高的品质");
    // The refused choice must not stay behind as a target, so confirming now sends nothing.
    game.tap("composite/certain");
    EXPECT_THAT(game.requests(MSG_HECHEN_GROUP), IsEmpty());

    game.tap("_nextPageBtn");
    // One tap more than there are pages: the label must stay at 2/2.
    game.tap("_nextPageBtn");
    EXPECT_EQ(game.textOf("_ShowPage"), "2/2");
    EXPECT_FALSE(game.shows("Workshop/well/_item1"));
}

TEST(Items, AWornPieceIsStrengthenedWithStonesBoughtOnTheSpot) {
    Game game{Account::member, {.prepare = [](auto& player) {
                  // Takes every stone away so that the cost is sure to show as lacking, in red,
                  // until the quick purchase turns it white.
                  player.bag.remove({stone, player.bag.count(stone)});
                  player.heroes[0].worn = {20003};
                  player.heroes[1].worn = {};
              }}};
    game.tap(strengthenButton);
    EXPECT_EQ(game.get<Label>("_condition1").style().colour, 0xFF0000);
    game.shot("items/strengthening_worn");
    game.tap("QianghuaModule/quickBuy");
    game.tap("quickBuy/_buyBut");
    EXPECT_EQ(game.get<Label>("_condition1").style().colour, theme::white);

    game.tap("_qianghua");
    // The piece is strengthened where it is worn: position 0 holds the next id, and nothing goes
    // through the bag.
    EXPECT_EQ(game.player().heroes[0].worn[0], 20004);
    EXPECT_EQ(game.textOf("piece0/lv"), "强化等级：4");
    // Asked for by the receiver of the strengthening, and again by the panel that shows the piece.
    EXPECT_THAT(game.requests(MSG_NET_HERO_ITEM), Contains(json(R"({"id": 20004})")).Times(2));

    game.wait(2s);
    game.tap("_hero1");
    game.shot("items/strengthening_nothing_worn");
    game.tap("_tips1");
    EXPECT_FALSE(game.shows("QianghuaModule/window"));
    // The tip closes the strengthening screen at once, but the shop's entry in the talk comes
    // later, so the test waits for it instead of looking straight away.
    game.waitUntil([&] { return game.shows("showNpcTalk/function" + str(Function::shop)); });
}

TEST(Items, UsingADrillBookOpensTheHeroScreen) {
    Game game{Account::member};
    game.tap(bagButton);
    game.tap(bagCell(game, 16000));
    game.tap("useWnd/_useBtn");
    EXPECT_TRUE(isModuleShowing(ModuleDictionary::HEROINFO));
}

TEST(Items, StrengtheningKeepsItsHeadWhenAnswersComeLateOrRefuse) {
    Game game{Account::veteran, {.prepare = [](auto& player) {
                  player.bag.add({30060});
                  player.bag.add({30099});
              }}};
    auto& server = game.sandbox.server;
    game.tap(strengthenButton);
    server.mute(MSG_GET_HERO_EQUIPS_EX);
    game.tap("_hero12");
    // A hero's worn pieces arrive while the bag tab waits for its own list. Drawing them would put
    // them under the wrong tab.
    game.push(MSG_NET_GET_A_HERO, R"({"eqs": [[1, 20000, "粗布军帽", 20000]]})");
    EXPECT_FALSE(game.shows("piece0"));
    game.tap("_hero0");
    // An object where a list is expected, as an answer for a hero who wears nothing, must read as
    // no pieces.
    game.push(MSG_NET_GET_A_HERO, R"({"eqs": {}})");
    // The bag's list arrives after the player has gone over to a hero, and must not fill that
    // hero's empty list.
    deliverHeldBack(game, MSG_GET_HERO_EQUIPS_EX);
    EXPECT_FALSE(game.shows("piece0"));
    EXPECT_TRUE(game.shows("_tips1"));
    // A bag push asks for the cost of the piece that the panel showed last, though it shows none now.
    const int lastShown = game.get<EquipmentMessage>("equipmentMessage").wupinId;
    // Guards the check below: an id of 0 would mean that the panel had never shown a piece.
    ASSERT_NE(lastShown, 0);
    game.clearRequests();
    game.command("/give 14050 1");
    EXPECT_THAT(game.requests(MSG_NET_HERO_ITEM), AllOf(Not(IsEmpty()), Each(Value::object({{"id", lastShown}}))));

    game.wait(3s);
    game.tap("_hero12");
    game.tap("piece2");
    game.shot("items/strengthening");
    server.mute(MSG_UPGRADE_HERO_ITEM);
    game.tap("_qianghua");
    EXPECT_FALSE(game.shows("_qianghua"));
    // Another row is chosen while the step on piece2 is unanswered. The answer must raise piece2's
    // level and leave the panel on piece1, as the cost asked for and the next step, from 21100 to
    // 21101, both show.
    game.tap("piece1");
    deliverHeldBack(game, MSG_UPGRADE_HERO_ITEM);
    EXPECT_EQ(game.textOf("piece2/lv"), "强化等级：4");
    EXPECT_EQ(game.lastRequest(MSG_NET_HERO_ITEM)["id"].toInt(), 21100);
    game.tap("_qianghua");
    EXPECT_EQ(game.player().bag.count(21101), 1);
    game.wait(200ms);
    game.shot("items/strengthened");
    game.wait(2s);
    EXPECT_FALSE(game.shows("updateEqu"));

    game.clearRequests();
    for (const auto& [row, notice] :
        {std::pair{"piece6", "强化等级不能超过你的等级"}, {"piece7", "这件装备已经强化到顶了"}}) {
        game.tap(row);
        game.tap("_qianghua");
        EXPECT_EQ(game.noticeText(), notice);
        // Lets the notice go before the next row is tried, so that each notice read belongs to its
        // own tap.
        game.wait(2s);
    }
    EXPECT_EQ(game.textOf("_attribute0/next"), "已满级");
    EXPECT_THAT(game.requests(MSG_UPGRADE_HERO_ITEM), IsEmpty());

    // Unanswered, the button stays hidden through a closing and an opening, and through any other question.
    game.tap("piece0");
    server.mute(MSG_UPGRADE_HERO_ITEM);
    game.tap("_qianghua");
    // Kept to be compared after the closing: a change to the bag must still ask for the cost of
    // this piece.
    const int stepped = game.get<EquipmentMessage>("equipmentMessage").wupinId;
    game.tap("QianghuaModule/closeBtn");
    game.clearRequests();
    game.command("/give 14050 1");
    EXPECT_THAT(game.requests(MSG_NET_HERO_ITEM), AllOf(Not(IsEmpty()), Each(Value::object({{"id", stepped}}))))
        << "also while closed";
    game.tap(strengthenButton);
    game.tap("_hero12");
    EXPECT_FALSE(game.shows("_qianghua"));
    // Neither text is the refusal that the screen waits for, although the second also speaks of
    // lacking money. Closing the question clears the way for the next one.
    for (const char* other : {"铁匠不在", "缺少游戏币!!!"}) {
        sandbox::tell(game.player(), other);
        game.settle();
        EXPECT_FALSE(game.shows("_qianghua")) << other;
        game.tap("question/button0");
    }
    // This is the exact wording that ends the wait, so the button returns without waiting for the
    // timeout.
    sandbox::tell(game.player(), sandbox::refusal::noCopper);
    game.settle();
    EXPECT_TRUE(game.shows("_qianghua"));
    game.tap("question/button0");

    // A step refused in other words, or never answered, gives the button back at the connection's reply timeout,
    // and not before: until then its answer may still come.
    server.mute(MSG_UPGRADE_HERO_ITEM);
    game.tap("_qianghua");
    constexpr Millis replyTimeout = GNetCfg::NET_HEART_BEAT_INTERVAL * 1300ms;
    // Looks 100 ms before the timeout and then 100 ms after it, which pins down the moment from
    // both sides.
    game.wait(replyTimeout - 100ms);
    EXPECT_FALSE(game.shows("_qianghua"));
    game.wait(200ms);
    EXPECT_TRUE(game.shows("_qianghua"));
}

TEST(Items, AStepOnAPanelThatShowsNoPieceBringsItsFiguresAndCostButNoPicture) {
    Game game{Account::veteran};
    auto& panel = Stage::get().content().add<EquipmentMessage>("panel");
    game.clearRequests();
    // The panel has not shown a piece yet, so the step from 30060 to 30061 brings the id, the
    // figures and the request for the cost, but must not make it look as if a piece were on show.
    panel.updateEquipInfo(30061, 1, 30060);
    game.settle();
    EXPECT_FALSE(panel.showsEquipment());
    EXPECT_EQ(panel.wupinId, 30061);
    EXPECT_EQ(game.lastRequest(MSG_NET_HERO_ITEM)["id"].toInt(), 30061);
    EXPECT_FALSE(game.textOf("panel/_attribute0/now").isEmpty());

    panel.showEquipInfo(30061, 1, 30060);
    // What the panel promises for the next level must be what it shows as the present value once
    // the step has been made.
    const QString before = game.textOf("panel/_attribute0/next");
    panel.updateEquipInfo(30062, 1, 30060);
    game.settle();
    EXPECT_TRUE(panel.showsEquipment());
    EXPECT_EQ(game.textOf("panel/_attribute0/now"), before);
    EXPECT_EQ(game.lastRequest(MSG_NET_HERO_ITEM)["id"].toInt(), 30062);
}

/// `count` entries, each made from its number, from 1.
Value manyOf(int count, const std::function<Value(int)>& entry) {
    Value many = Value::array();
    for (int index = 1; index <= count; ++index)
        many.append(entry(index));
    return many;
}

/// The entries as the members of an object, named by their numbers.
Value asMembers(const Value& entries) {
    Value members = Value::object();
    for (int index = 1; const Value& entry : entries.items())
        members.set(str(index++), entry);
    return members;
}

TEST(Items, RepliesOfAnyShapeOrSizeLeaveEveryItemScreenToBeClosed) {
    Game game{Account::member};
    // Scalars, empty containers, a number far beyond an int, and rows with wrong types or with the
    // largest 32-bit int in each field.
    const std::vector<Value> oddOnes{json(R"("x")"), json("[]"), json("{}"), json("-1"), json("1e300"),
        json(R"([["x", -1e300, null, {}], [2147483647, 2147483647, 2147483647, 2147483647]])")};
    // 600 stacks are far more than a page of 40 cells, and their counts run from -1 to -600.
    const Value manyStacks = asMembers(manyOf(600, [](int index) { return Value::array({13000 + index, -index}); }));
    const Value manyPairs = manyOf(600, [](int index) { return Value::array({51110 + index, index}); });
    const Value manyPieces = manyOf(600, [](int index) { return Value::array({index, 2000000 + index, -1, "x"}); });
    const Value manyGoods = asMembers(manyOf(600, [](int index) { return Value::array({index, "x", -index, index}); }));
    // Each message id gets every odd value first and then the lists shaped like real replies, so
    // the later ones meet whatever state the earlier ones left behind.
    const auto sendAll = [&](std::initializer_list<int> ids, std::initializer_list<Value> shaped) {
        for (const int id : ids) {
            for (const Value& content : oddOnes)
                game.push(id, content);
            for (const Value& content : shaped)
                game.push(id, content);
        }
    };
    struct Screen {
        const char* opener;
        const char* closer;
        std::function<void()> hurt;
    };
    const Screen screens[] = {
        {bagButton, "Backpack/closeBtn",
            [&] {
                sendAll({MSG_NET_USER_ITEMS, MSG_ADD_BAG_SIZE},
                    {Value::object({{"inf", manyStacks}, {"page", -4}, {"total", 1e300}, {"num", json(R"(["x"])")}})});
                game.push(MSG_NET_FLASH_RES, R"({"type": 2, "BAG": [1, -3, 13000, 1e300, -5, -1]})");
            }},
        {workshopButton, "Workshop/closeBtn",
            [&] {
                // The refining tab is opened first, so the pushes arrive while it is the one that
                // has to draw them.
                game.tap("Workshop/factory1");
                sendAll({MSG_GET_JL_ITEMS, MSG_HECHEN_GROUP, MSG_DILEI_GROUP, MSG_ZUOFAN_PAGE, MSG_NET_DILEI_CL,
                            MSG_SPEED_UP_ZUOFAN},
                    {Value::object({{"buff", manyPairs}, {"id", mine}, {"need", manyPairs}}), manyPairs});
                // Taps after the pushes check that the lists built from such content can still be
                // used.
                game.tap("Workshop/well/_item0");
                game.tap("composite/Item0");
            }},
        {strengthenButton, "QianghuaModule/closeBtn",
            [&] {
                sendAll({MSG_GET_PAGE_HEROS, MSG_GET_HERO_EQUIPS_EX, MSG_NET_HERO_ITEM, MSG_UPGRADE_HERO_ITEM,
                            MSG_UPGRADE_A_HERO_ITEM},
                    {manyPieces, Value::object({{"heros", manyPieces}, {"need", manyPieces}, {"total", -1}})});
                game.tap("_hero12");
                game.push(MSG_GET_HERO_EQUIPS_EX, manyPieces);
                // The server refuses to strengthen a piece that it never listed, in words of its own, so the
                // button comes back only when the step has gone unanswered for the reply timeout.
                game.tap("_qianghua");
                game.tap("question/button0");
                EXPECT_FALSE(game.shows("_qianghua"));
                game.wait(GNetCfg::NET_HEART_BEAT_INTERVAL * 1300ms);
                EXPECT_TRUE(game.shows("_qianghua"));
            }},
        {mallButton, "Mall/closeBtn", [&] { sendAll({MSG_NET_SHOP}, {manyGoods}); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.closer);
        game.tap(screen.opener);
        allowContentFaults();
        screen.hurt();
        // Lets timers and effects started by the pushed content run on before the screen is
        // closed.
        game.wait(3s);
        game.tap(screen.closer);
        // The close button goes with its screen, so its absence shows that the screen really
        // closed.
        EXPECT_FALSE(game.shows(screen.closer));
    }
    game.tap(bagButton);
    // A fresh opening must bring back the server's true bag, with nothing left of the pushed
    // stacks.
    expectBagAsOnServer(game);
}

} // namespace
} // namespace velbor
