#include "contracts/guide.h"
#include "contracts/items.h"
#include "contracts/purchases.h"
#include "contracts/tutorial.h"
#include "data/caravan/transport_data.h"
#include "data/items/workshop_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/assets/game_pic_loader.h"
#include "tests/replies/replies_fixture.h"
#include "tests/widgets/item_tables.h"
#include "widgets/award_ani.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/dialogs/hero_use_item.h"
#include "widgets/dialogs/shop_buy_sell.h"
#include "widgets/dialogs/simple_comsume_dialog.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

// Stands in for whichever screen a dialog reports to. A test loads it under a module's name, and
// that name heads each noted line, so one class can show that Workshop was told and ArmyGroup was
// not.
class Purchaser final : public RecordingScreen, public ISpeedUp, public IBackpack, public IGuide, public ITutorial {
    void speedupResult(const Value& content) override { note("speedupResult", content["left"]); }
    void handleSellResult(int itemId, int count, int position) override { note("sold", itemId, count, position); }
    // The two unnamed arguments are left out of the note, so expectations such as
    // "arrowAt[669,75]" pin the position alone.
    void setXSMCSize(double x, double y, int, bool) override { note("arrowAt", x, y); }
    void showMCVisible(bool shown, int, bool) override { note("arrowShown", shown); }
    void onClickSureBuyEnd() override { note("bought"); }
    // The empty overrides from here on note nothing, so calls to them do not show up in the
    // effects that a test compares.
    void showCloseHeroXunLian() override {}
    void setChildrenIndexFun() override {}
    void XSPromptBuZheng(bool) override {}
    void createNpcTalkWnd() override {}
    void loadNpcPhotoComplete(const QString&) override {}
};

// Gives each test the loaded pictures, the singletons it sets up, and two helpers that turn
// effects into a single string.
struct SharedDialogs : RepliesFixture {
    SharedDialogs() {
        GamePicLoader::get().loadPicRes();
        // Runs what loading made due before the test's own steps begin.
        settle();
    }

    /// Taps a control and gives the effects of that, on one line.
    QString press(const QString& path) {
        // An empty result means that the tap had no noted effect. The tap itself fails the test
        // when the control is hidden or covered, so a press also proves that its dialog can be
        // reached.
        return effectsOf([&] { tap(path); }).join("; ");
    }
    // The counterpart of press for a server message: the effects of the answer to `id`, joined in
    // the same way.
    QString told(int id, const char* content) { return reply(id, content).join("; "); }

    // These refer to the singletons themselves, so a value assigned through them is the one the
    // dialogs read.
    CommonDialogManager& dialogs = CommonDialogManager::get();
    RoleData& role = RoleData::get();
    XinShouYinDaoData& guide = XinShouYinDaoData::get();
};

TEST_F(SharedDialogs, ConsumeConfirmSendsTheRequestOfItsKind) {
    // Comes back as target_uid in requests 2599, 2613 and 2579.
    transportData::get().currfriendid = 9;
    int listsClosed = 0;
    // One order serves all six kinds, and each request picks out its own fields: parknum 3 becomes
    // "number" in 2613, while carid 4 and buytype 1 appear only in 2579.
    const SimpleBuyOrder order{
        .seat_id = "s2", .parknum = 3, .carid = 4, .buytype = 1, .closeUi = [&] { ++listsClosed; }};
    // Raised before each use, so the kinds run from 1 to 6 and the requests below must stay in the
    // order of the enum's values.
    int kind = 0;
    for (const char* sent : {"168 {}", "169 {}", R"(2599 {"target_uid":9,"seat_id":"s2"})",
             R"(2613 {"target_uid":9,"category":0,"number":3})",
             R"(2579 {"target_uid":9,"seat_id":"s2","car_id":4,"buy_type":1})", R"(2616 {"type_id":0})"}) {
        dialogs.showSimpleDialog(SimpleBuyData::Kind(++kind), "?", order);
        EXPECT_EQ(press("suerBuy"), QString{"send "} + sent);
        EXPECT_FALSE(shows("simpleDialog"));
    }
    // Counted over all six confirmations: just one of the kinds calls closeUi.
    EXPECT_EQ(listsClosed, 1);
}

// Each offer is played twice: confirmed directly, then bought first and used when the purchase is
// answered. Both ways must end in the same request.
TEST_F(SharedDialogs, AnItemIsUsedAtOnceOrAfterItsPurchase) {
    struct Case {
        int id;
        const char* offer;
        const char* use;
        QuickBuyType purchase;
    };
    using enum QuickBuyType;
    // Only the first entry names Case. The list's element type is deduced from it, and the plain
    // braces after it are converted to that type.
    for (const auto& [id, offer, use, purchase] :
        {Case{10, "[14102, 0]", "send 11 {}", ADD_DTASK}, {12, "[14102, 0, 2]", R"(send 13 {"type":2})", FLUSH_DTASK},
            {14, "[14102, 0, 5, 1]", R"(send 15 {"type":1,"id":5})", COPY_BOOK},
            {188, "[7, 1, 14102, 0]", R"(send 189 {"hid":7})", HERO_UPBZ},
            {122, "[49002, 14102, 0]", R"(send 123 {"sid":49002})", LEARNSKILL},
            {266, R"({"hid": 7, "need": [41100, 14102, 0]})", R"(send 267 {"hid":7,"skid":41100})", LEARNSKILL}}) {
        SCOPED_TRACE(id);
        reply(id, offer);
        EXPECT_EQ(press("sureBtn"), use);
        // Shows the offer anew for the second way. From here 126 asks for one 14102, and the
        // answer 127 sets off the use that sureBtn sent before.
        reply(id, offer);
        EXPECT_EQ(press("buyLink"), R"(send 126 {"id":14102,"num":1})");
        // Checked while the answer is still awaited. Offers 122 and 266 both leave LEARNSKILL here
        // but go on to send 123 and 267, so the type alone does not settle which request follows.
        EXPECT_EQ(dialogs.quickBuyType, purchase);
        EXPECT_EQ(told(127, "[[14102, 1]]"), use);
        EXPECT_EQ(told(127, "[[14102, 1]]"), "") << "a repeated answer must not spend a second item";
        EXPECT_FALSE(shows("sureBtn"));
    }
}

// Closing the dialog between the purchase and its answer must not lose the use that was paid for,
// nor let it go out twice.
TEST_F(SharedDialogs, APurchaseThroughADialogIsUsedOnceEvenAfterItClosed) {
    for (const auto& [id, offer, dialog, use] : {std::tuple{266, R"({"hid": 7, "need": [41100, 14102, 0]})",
                                                     "learnSkill", R"(send 267 {"hid":7,"skid":41100})"},
             {14, "[14102, 0, 5, 1]", "useBook", R"(send 15 {"type":1,"id":5})"},
             {10, "[14102, 0]", "useBook", "send 11 {}"}}) {
        SCOPED_TRACE(id);
        reply(id, offer);
        EXPECT_EQ(press("buyLink"), R"(send 126 {"id":14102,"num":1})");
        // Closing sends nothing by itself, and the waiting use outlives it, as the next answer
        // shows.
        EXPECT_EQ(press(QString{dialog} + "/closeBtn"), "");
        EXPECT_EQ(told(127, "[[14102, 1]]"), use);
        EXPECT_EQ(told(127, "[[14102, 1]]"), "") << "the purchase is used once";
        // The late answer must not bring the dialog back either.
        EXPECT_FALSE(shows(dialog));
    }
}

// Answer 127 also arrives for purchases made elsewhere. It may set off a use only for the purchase
// that a dialog is waiting for.
TEST_F(SharedDialogs, APurchaseFromAScreenSendsNoEarlierUse) {
    // With no purchase begun, the answer has nothing to set off.
    EXPECT_EQ(told(127, "[[11030, 1]]"), "");
    reply(10, "[14102, 1]");
    EXPECT_EQ(press("useBook/closeBtn"), "");
    // The dialog before this was closed without buying, so it left no use behind for this purchase
    // to pick up.
    dialogs.startQuickBuy(QuickBuyType::COPY_BOOK, 11030);
    EXPECT_EQ(told(127, "[[11030, 1]]"), "");

    // This time a purchase of 14102 really is pending when the dialog closes. The next one has the
    // same type, COPY_BOOK, but item 11030, so a matching type must not be enough to send request
    // 15.
    reply(14, "[14102, 0, 5, 1]");
    tap("buyLink");
    EXPECT_EQ(press("useBook/closeBtn"), "");
    dialogs.startQuickBuy(QuickBuyType::COPY_BOOK, 11030);
    EXPECT_EQ(told(127, "[[11030, 1]]"), "") << "the tower's purchase is not the one the dialog waited for";
}

TEST_F(SharedDialogs, SkillsAreUpgradedAndLearnedBeneathTheGuide) {
    reply(124, "[49002, 4, 900]");
    // The three labels are joined into one string: "Lv4", then "Lv5" worked out as one level more,
    // then the cost "900".
    EXPECT_EQ(textOf("_nowlv") + textOf("_nextlv") + textOf("_needs"), "Lv4Lv5900");
    EXPECT_EQ(press("sureBtn"), R"(send 125 {"sid":49002})");
    // The first number in "need" is the skill, so this offer leads to "skid":1.
    reply(268, R"({"hid": 7, "need": [1, 1, 1]})");
    EXPECT_EQ(press("sureBtn"), R"(send 269 {"hid":7,"skid":1})");

    auto& tutorial = load<Purchaser>(XINSHOUYINDAO);
    // The tutorial is put on the stage before the dialog opens, so the dialog has to be placed
    // under a node that is already there.
    tutorial.moveInto(Stage::get().content());
    reply(122, "[49002, 11032, 0]");
    // Checks order and number at once: the dialog comes first, which puts it beneath the tutorial,
    // and the content holds no third child.
    EXPECT_THAT(Stage::get().content().childNodes(), ElementsAre(find("learnSkill"), &tutorial));
    EXPECT_EQ(get("learnSkill").pos(), QPointF(366, 242));
}

TEST_F(SharedDialogs, HeroItemsArePagedAndCounted) {
    // currHeroId() gives a reference that can be assigned. The 7 becomes "hid" in request 72.
    HeroUseItem::currHeroId() = 7;
    // Each entry holds the item id second and its count third. A count of 3 allows 3, 50 is held
    // to 20, and the third entry, which has no count, allows 20 as well.
    dialogs.showUseItemBar(
        json("[[0,16000,3], [0,16001,50], [0,16000], [0,16000,1], [0,16000,1], [0,16001,2], [0,16002,9]]"));
    for (const auto& [slot, most] : {std::pair{"_item0", "3"}, {"_item1", "20"}, {"_item2", "20"}}) {
        tap(slot);
        EXPECT_EQ(textOf("txtcount"), "1");
        tap("maxright");
        // One more step after the jump to the maximum must change nothing.
        tap("right");
        EXPECT_EQ(textOf("txtcount"), most);
    }
    // Seven entries at five to a page leave two on the second page, where the second nextPage
    // stays. So _item2 is gone and _item1 is the last entry, 16002.
    tap("nextPage");
    tap("nextPage");
    EXPECT_FALSE(shows("_item2"));
    tap("_item1");
    tap("right");
    EXPECT_EQ(press("sureBtn"), R"(send 72 {"iid":16002,"hid":7,"num":2})");

    // With an empty list the item chosen before must be forgotten, or this confirmation would send
    // it again.
    dialogs.showUseItemBar(json("[]"));
    EXPECT_EQ(press("sureBtn"), "");
}

TEST_F(SharedDialogs, TextsAreSetAtTheSizeOfTheirLayoutDrawnAtTwice) {
    struct Case {
        std::function<void()> open;
        const char* label;
        /// The layout's points, twice.
        int size;
    };
    // Each with the longest text that the game puts there.
    const Case cases[] = {
        {[&] {
             dialogs.showSimpleDialog(SimpleBuyData::TYPE_TRANSPORT_BUYCAR, "花费100000商会资金购买这辆车，确定吗？");
         },
            "simpleDialog/_text", 28},
        {[&] { dialogs.showAddCapacity(AddCapacityType::BACKPACK, 290); }, "addCapacity/_info", 28},
        {[&] { dialogs.showUseBooks(14102, 10, UseBookType::DAILY_TASK); }, "useBook/_Info", 28},
        {[&] { dialogs.showUseBooks(14102, 10, UseBookType::DAILY_TASK); }, "useBook/_currCount", 30},
        {[&] { dialogs.showSkillLearn(41100, 14102, 0, 7); }, "learnSkill/_currCount", 30},
        {[&] { dialogs.showShopBuySell(19011, 1, 15, true, 1); }, "shopBuySell/_wupinUseArea", 24},
    };
    loadItemTables();
    for (const auto& [open, path, size] : cases) {
        SCOPED_TRACE(path);
        open();
        const auto& label = get<Label>(path);
        // Stops the test here, because an empty label would pass the size and fit checks below
        // without proving anything.
        ASSERT_FALSE(label.text().isEmpty());
        EXPECT_EQ(label.style().size, size);
        EXPECT_EQ(label.fitted(), 1) << "set smaller to fit its box";
        EXPECT_GE(label.height(), label.textSize().height());
        // Takes the part before the first slash, so "useBook/_Info" gives "useBook", the dialog
        // that must contain the whole label.
        const QString dialog = QString{path}.section('/', 0, 0);
        EXPECT_TRUE(get(dialog).areaOnStage().contains(label.areaOnStage()));
        get(dialog).hide();
    }
}

TEST_F(SharedDialogs, CapacityIsBoughtForGold) {
    // Runs from 1 to 5 in step with the requests. Their numbers do not rise evenly: kind 2 sends
    // 183 and kind 3 sends 182.
    int kind = 0;
    for (const char* sent :
        {R"(181 {"type":1})", R"(183 {"type":1})", R"(182 {"type":1})", R"(184 {"type":1,"page":2})", "75 {}"}) {
        // The 0 is the price shown. The 2 is a page, which only request 184 carries.
        dialogs.showAddCapacity(AddCapacityType{++kind}, 0, 2);
        EXPECT_EQ(textOf("_price"), "0");
        EXPECT_EQ(press("_buy"), QString{"send "} + sent);
    }
}

TEST_F(SharedDialogs, ShopHoldsTheCountAndChecksTheCopper) {
    dialogs.showShopBuySell(20105, 1, 15, true, 1);
    type("_countInput", "50");
    // The typed 50 is cut to 20 for this item, while 13000 below goes up to 99.
    EXPECT_EQ(textOf("_countInput"), "20");
    // Twenty at 15 come to 300, so this is one copper short.
    role.currTB = 299;
    EXPECT_EQ(press("_buyBut"), "info 铜币不足，无法购买");

    role.vipTime = 1;
    // Enough for three at the reduced price, since one shows as 13, but not at the full 15, which
    // would make 45. The jump to 99 below also shows that the maximum does not depend on the
    // copper held.
    role.currTB = 40;
    dialogs.showShopBuySell(13000, 1, 15, true, 1);
    EXPECT_EQ(textOf("_totalPay"), "13");
    tap("_maxNext");
    EXPECT_EQ(textOf("_countInput"), "99");
    type("_countInput", "3");
    EXPECT_EQ(press("_buyBut"), R"(send 48 {"id":13000,"num":3})");
}

TEST_F(SharedDialogs, ASaleIsReportedAsItWasSent) {
    role.vipTime = 1;
    auto& sale = load<Purchaser>(NEWBACKPACK).addPopUp<ShopBuySell>("sale");
    sale.showData(13000, 4, 15, false, 1, 7);
    sale.open();
    tap("_maxNext");
    // Seven at 15 each: the price reduction seen when buying with vipTime set does not apply to a
    // sale.
    EXPECT_EQ(textOf("_totalPay"), "105");
    EXPECT_EQ(press("_buyBut"), R"(send 50 {"iid":13000,"num":7,"pos":4})");

    // Before the answer arrives, the popup is given another item and the shared dialog is opened
    // on a third. The report must still name what request 50 carried: 13000, seven of them,
    // position 4.
    sale.showData(13100, 5, 15, false, 1, 2);
    dialogs.showShopBuySell(14050, 1, 15, true, 1);
    EXPECT_EQ(told(50, "1"), "Backpack.sold[13000,7,4]");
    EXPECT_EQ(told(50, "0"), "info 出售失败");
}

// One offer with the ids of every kind, so that a test can see each request pick only its own.
// "need" prices the five options in order, and "left" is in seconds: 3725 is 01:02:05.
constexpr auto speedupOffer =
    R"({"need": [10, 20, 50, 80, 99], "left": 3725, "hid": 7, "skid": 8, "sid": 9, "page": 3, "bid": 4, "cid": 5})";

TEST_F(SharedDialogs, SpeedupsGoOutAndComeBackByTheirKind) {
    // All five screens are present in every round, so a result that reached the wrong one would
    // show up in the compared text.
    for (const char* module : {HEROINFO, HEROXUNLIANINFO, ROLEINFO, WORKSHOP, ARMYGROUP})
        load<Purchaser>(module);
    // Pays exactly for _option1, which needs 20, and not for _option3, which needs 80.
    role.currLJ = 20;
    WorkshopData::get().upgradeWorkSkill(9, 1, 3725);
    int kind = 0;
    // The ids stop short of the closing brace because the expectation below adds the chosen option
    // and currency before it.
    for (const auto& [ids, result] : {std::pair{R"(27 {"hid":7,"skid":8)", "HeroInfo.speedupResult[0]"},
             {R"(29 {"hid":7)", "HeroXunLianInfo.speedupResult[0]"},
             {R"(43 {"sid":9)", "RoleInfo.speedupResult[0]; Workshop.speedupResult[0]"},
             {R"(45 {"page":3,"bid":4)", "Workshop.speedupResult[0]"},
             {R"(47 {"cid":5)", "ArmyGroup.speedupResult[0]"}}) {
        // The type must be set before the offer. Replies 26 and 27 are the same in every round,
        // and only the type decides which request goes out and which screens hear the result.
        dialogs.setSpeedupType(SpeedUpType{++kind});
        reply(26, speedupOffer);
        // The later option replaces the earlier one. _option1 goes out as "id":2, since ids count
        // from 1, and _lj as "type":2.
        for (const char* control : {"_option3", "_option1", "_lj"})
            tap(control);
        EXPECT_EQ(press("_sureBtn"), QString{R"(send %1,"id":2,"type":2})"}.arg(ids));
        EXPECT_EQ(told(27, R"({"sid": 9, "left": 0})"), result);
    }
    // Every round's answer names skill 9, yet it does not gain a level for each of them.
    EXPECT_EQ(WorkshopData::get().findWorkSkill(9)->currLevel, 2);
}

TEST_F(SharedDialogs, SpeedupCountsDownAndStartsEachOpeningBlank) {
    dialogs.setSpeedupType(SpeedUpType::CAPACITY);
    reply(44, speedupOffer);
    EXPECT_EQ(textOf("_consume2"), "50礼券或元宝");
    EXPECT_EQ(press("_sureBtn"), "info 元宝或礼券不足，无法加速");
    wait(2s);
    // Two seconds off 3725 leaves 3723, which is 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(textOf("_time"), "01:02:03");
    tap("_cancelbtn");

    // Opens the dialog with no offer yet. The time and prices of the last opening must not show or
    // go on counting, and confirming has nothing to send.
    dialogs.setSpeedupType(SpeedUpType::HERO_TRAINING);
    wait(2s);
    EXPECT_EQ(textOf("_time") + textOf("_consume2"), "");
    EXPECT_EQ(press("_sureBtn"), "");
    reply(28, R"({"need": [1], "left": 1, "hid": 7})");
    // Longer than the one second left, so the clock has to stop at zero and not run below it.
    wait(3s);
    EXPECT_EQ(textOf("_time"), "00:00:00");
    EXPECT_EQ(press("_sureBtn"), R"(send 29 {"hid":7,"id":1,"type":1})");
}

TEST_F(SharedDialogs, QuickBuyShowsAndChecksThePriceOfTheChosenCurrency) {
    const char* offer = R"({"items": [[13000, 2], [13100, 1, 0]], "yy": 5, "lj": 8, "tb": 900})";
    // One short of the 8 asked in lj, while the 900 below is exactly the price in tb, so both
    // sides of the check are met.
    role.currLJ = 7;
    role.currTB = 900;
    reply(126, offer);
    EXPECT_EQ(textOf("_totalPay"), "5");
    // The | joins the areas of the first two boxes into one rectangle around both, which the third
    // must stay clear of.
    EXPECT_FALSE(get("_pay2").areaOnStage().intersects(get("_pay0").areaOnStage() | get("_pay1").areaOnStage()));
    tap("_pay1");
    EXPECT_EQ(textOf("_totalPay"), "8");
    EXPECT_EQ(press("_buyBut"), "info 礼券不足");
    // The refusal closes the dialog as well, which is why the offer is sent again before the next
    // choice.
    EXPECT_FALSE(shows("quickBuy"));

    reply(126, offer);
    tap("_pay2");
    // Only id and count go back: [13100, 1, 0] in the offer returns as [13100,1].
    EXPECT_EQ(press("_buyBut"), R"(send 127 {"items":[[13000,2],[13100,1]],"type":3})");

    reply(126, R"({"items": [[13000, 1]]})");
    // This offer has one item and no prices, so the second item and the currency boxes of the
    // earlier offer must not linger. The purchase then goes out as type 0.
    EXPECT_FALSE(shows("item1") || shows("_pay0"));
    EXPECT_EQ(press("_buyBut"), R"(send 127 {"items":[[13000,1]],"type":0})");
}

TEST_F(SharedDialogs, QuickBuyCurrenciesStandAtTheirPlaces) {
    // Where each shown box's tick and icon stand from the dialog's left edge.
    using Places = std::map<QString, std::pair<double, double>>;
    // A box alone stands at 210 whichever currency it is for. _pay1 therefore moves from 350 to
    // 210 when _pay0 is missing.
    const std::pair<const char*, Places> cases[] = {
        {R"({"items": [[13000, 1]], "yy": 5, "lj": 8})", {{"_pay0", {168, 220}}, {"_pay1", {350, 414}}}},
        {R"({"items": [[13000, 1]], "lj": 8})", {{"_pay1", {210, 268}}}},
        {R"({"items": [[13000, 1]], "tb": 900})", {{"_pay2", {210, 268}}}},
    };
    // Measured from the dialog's own edge, so the numbers hold wherever the dialog stands on the
    // stage.
    const auto fromLeft = [this](const QString& path) {
        return get(path).areaOnStage().x() - get("quickBuy").areaOnStage().x();
    };
    for (const auto& [offer, places] : cases) {
        SCOPED_TRACE(offer);
        reply(126, offer);
        for (const auto& [box, at] : places) {
            EXPECT_EQ(fromLeft(box + "/tick"), at.first) << box;
            EXPECT_EQ(fromLeft(box + "/icon"), at.second) << box;
            EXPECT_LT(get(box + "/icon").areaOnStage().right(), get(box + "/name").areaOnStage().left()) << box;
        }
        if (places.size() == 2) {
            EXPECT_FALSE(get("_pay0").areaOnStage().intersects(get("_pay1").areaOnStage()));
            shot("dialogs/quick_buy_two_currencies");
        }
    }
    // Copper beside another currency would share the middle; they stand apart.
    reply(126, R"({"items": [[13000, 1]], "lj": 8, "tb": 900})");
    EXPECT_FALSE(get("_pay1").areaOnStage().intersects(get("_pay2").areaOnStage()));
}

TEST_F(SharedDialogs, ConsumeConfirmCarriesTheCaravanGuideOnOrEndsIt) {
    load<Purchaser>(MAINUI);
    guide.xsPromptStep = GuideStep::caravan;
    dialogs.showSimpleDialog(SimpleBuyData::TYPE_TRANSPORT_ADDSPEED, "是否花费10元宝让商队立即到达？");
    // The prompt is asked for separately, after the dialog is open. The second dialog below never
    // asks, and must not show the prompt left from this one.
    dialogs.simpleDialog->createXSPrompt();
    EXPECT_TRUE(shows("xsPrompt/jiantou"));
    // The prompt stands off the middle of the dialog, at twice its size.
    EXPECT_EQ(get("uiCon").pos(), QPointF(270, 150));
    EXPECT_EQ(get("xsPrompt").pos(), QPointF(-304, 52));
    EXPECT_EQ(get("xsPrompt").scale(), 2);
    shot("dialogs/consume_confirm_guided");
    // Matches a part, because the confirmation has other effects besides moving the arrow.
    EXPECT_THAT(press("suerBuy"), HasText("MainUI.arrowAt[669,75]; MainUI.arrowShown[true]"));
    EXPECT_EQ(SetUserNote::get().jiaoyiLingQu, 1);

    dialogs.showSimpleDialog(SimpleBuyData::TYPE_ARENA_ACC, "?");
    EXPECT_FALSE(shows("xsPrompt/jiantou"));
    // Compared whole: cancelling hides the arrow, sends no request, and ends the guide step.
    EXPECT_EQ(press("cancel"), "MainUI.arrowShown[false]");
    EXPECT_EQ(guide.xsPromptStep, GuideStep::none);
}

TEST_F(SharedDialogs, GuidedSpeedupLeadsToCouponsAndThenToConfirm) {
    guide.isXinShou = true;
    dialogs.setSpeedupType(SpeedUpType::GROUP);
    reply(46, speedupOffer);
    // Confirming stays barred until the coupons have been chosen.
    EXPECT_FALSE(get("_sureBtn").isEnabled());
    // The dialog at (300, 50) is drawn 2.5 times as large as its layout, in which the arrow stands at (73, 155) and the
    // frame at (63, 166), 16 by 16, over the coupons; then at (206, 155) and at (161, 161), 51 by 26, over the confirm
    // button. The arrow points down at the frame, and covers no control.
    const auto inLayout = [](QPointF at) { return QPointF{300, 50} + at * 2.5; };
    const Node& dialog = *get("guideMarks").parentNode();
    EXPECT_EQ(dialog.scale(), 2.5);
    EXPECT_EQ(dialog.areaOnStage(), QRectF(300, 50, 650, 484));
    // Our art is drawn as large as in any other dialog: the title plate, the rows and the buttons.
    EXPECT_EQ(get("speedup/moveq").areaOnStage().height(), 48);
    EXPECT_EQ(get("_option0").areaOnStage().size(), QSizeF(582, 44));
    EXPECT_EQ(get("_sureBtn").areaOnStage().size(), QSizeF(126, 50));
    // Checks one step of the guide in both units. For the coupons, the arrow at (73, 155) lands on
    // the stage at (482.5, 437.5), and the 16 by 16 frame becomes 40 by 40 from (457.5, 465).
    const auto expectMarks = [&](QPointF arrow, QRectF frame, const char* control) {
        EXPECT_EQ(get("guideMarks/arrow").pos(), arrow) << "in the layout's units";
        EXPECT_EQ(get("guideMarks/arrow").scenePos(), inLayout(arrow));
        const QRectF frameOnStage{inLayout(frame.topLeft()), frame.size() * 2.5};
        EXPECT_EQ(get("guideMarks/frame/shape").areaOnStage(), frameOnStage);
        EXPECT_TRUE(frameOnStage.contains(get(control).areaOnStage().center())) << control;
        const QRectF arrowArea = get("guideMarks/arrow/down").areaOnStage();
        EXPECT_LT(arrowArea.bottom(), frameOnStage.top()) << "above the frame";
        EXPECT_TRUE(frameOnStage.left() < arrowArea.center().x() && arrowArea.center().x() < frameOnStage.right());
        for (const char* other : {"_yy", "_lj", "_sureBtn", "_cancelbtn", "_option4"}) {
            EXPECT_FALSE(arrowArea.intersects(get(other).areaOnStage())) << other;
        }
        EXPECT_FALSE(shows("guideMarks/arrow/across"));
    };
    expectMarks({73, 155}, {63, 166, 16, 16}, "_lj/tick");
    wait(50ms);
    shot("dialogs/speedup_guided_coupons");
    // Called directly, in place of a tap on the coupons, to move the guide to its second step.
    dialogs.XSYDSelectedLiQuan();
    wait(50ms);
    shot("dialogs/speedup_guided");
    // Cancelling stays barred in the second step too, so confirming is the way on.
    EXPECT_FALSE(get("_cancelbtn").isEnabled());
    expectMarks({206, 155}, {161, 161, 51, 26}, "_sureBtn");
    EXPECT_EQ(press("_sureBtn"), R"(send 47 {"cid":5,"id":1,"type":2})");

    // The guide's marks and the barred cancel button must not carry over to the next opening.
    dialogs.setSpeedupType(SpeedUpType::GROUP);
    EXPECT_FALSE(shows("guideMarks"));
    EXPECT_TRUE(get("_cancelbtn").isEnabled());
}

TEST_F(SharedDialogs, GuidedQuickBuyCannotBeCancelled) {
    load<Purchaser>(XINSHOUYINDAO);
    // Both values are set before the offer arrives, since the dialog is opened as guided by that
    // reply.
    guide.isGongFang = true;
    guide.hechengIndex = 2;
    const char* offer = R"({"items": [[13000, 1]], "tb": 0})";
    reply(126, offer);
    EXPECT_FALSE(get("_cancel").isEnabled());
    // The buy button stands where the guide's frame marks it.
    EXPECT_EQ(get("_buyBut").areaOnStage().center() - get("quickBuy").areaOnStage().topLeft(), QPointF(238, 399));
    wait(50ms);
    shot("dialogs/quick_buy_guided");
    EXPECT_FALSE(get("guideMarks/arrow").areaOnStage().intersects(get("_cancel").areaOnStage()));
    // The tutorial is told of the purchase immediately before the request goes out.
    EXPECT_THAT(press("_buyBut"), HasText("XinShouYinDao.bought[]; send 127"));
    EXPECT_FALSE(guide.isGongFang);
    // Confirming has cleared isGongFang, so the very same offer now opens a dialog that can be
    // cancelled.
    reply(126, offer);
    EXPECT_TRUE(get("_cancel").isEnabled());
}

TEST_F(SharedDialogs, AnAwardOfAnUnknownNameIsABareNumber) {
    Stage::get().content().add<AwardAni>("award").setContent("?", 3);
    // A single entry means that nothing is written in place of the unknown name.
    EXPECT_THAT(textsOf("award"), ElementsAre("3"));
}

} // namespace
} // namespace velbor
