/*
 * Plays the dialogs that several screens share, from the message or call that opens them to the
 * button that leaves them. Game runs the client against a sandbox server in one process, so a test
 * taps widgets by path and then reads the server's own player record. Two tests follow money and
 * goods through a deal. The other two check that a dialog can be left, first without sending a
 * request, then after malformed content.
 */
#include "core/text.h"
#include "data/items/item_data.h"
#include "data/items/workshop_data.h"
#include "sandbox/game/purchases.h"
#include "tests/support/game.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {
namespace {

using namespace CProtocol;

TEST(SharedDialogsJourney, ASkillIsLearnedWithABoughtBookUpgradedAndSpedUp) {
    Game game{Account::member};
    // No screen lists the skills, so the server's side of the question is asked directly.
    const auto ask = [&](int messageId) {
        // The request is made in the player's name, and its answer opens the dialog in the client
        // once things settle.
        game.sandbox.request(game.player(), messageId, json(R"({"sid": 49002})"));
        game.settle();
    };

    ask(MSG_LEARN_WORK_SKILL);
    game.shot("dialogs/learn_skill");
    game.tap("learnSkill/buyLink");
    game.tap("quickBuy/_pay1");
    game.shot("dialogs/quick_buy_book");
    game.tap("quickBuy/_buyBut");
    EXPECT_FALSE(game.shows("learnSkill"));
    game.wait(2s);

    ask(MSG_UP_GRADE_WORK_SKILL);
    game.shot("dialogs/upgrade_skill");
    game.tap("upgradeSkill/sureBtn");

    // The type is set before the question, since the answer opens the dialog without a further
    // call.
    CommonDialogManager::get().setSpeedupType(SpeedUpType::PLAYER_SKILL);
    ask(MSG_GET_WORK_SKILL_SPEED_INF);
    game.wait(1s);
    game.tap("speedup/_option4");
    game.shot("dialogs/speedup");
    game.tap("speedup/_sureBtn");

    // Stops the test here if the skill was not learned, as the next line dereferences the pointer.
    ASSERT_TRUE(WorkshopData::get().findWorkSkill(49002));
    EXPECT_EQ(WorkshopData::get().findWorkSkill(49002)->currLevel, 2);
    EXPECT_EQ(game.player().coupons, 110);
    EXPECT_EQ(game.player().gold, 194);
}

TEST(SharedDialogsJourney, TheServerChargesAndPaysWhatTheShopDialogShows) {
    Game game{Account::veteran};
    auto& dialogs = CommonDialogManager::get();
    auto& player = game.player();
    // The sum is worked out before the tap, while the dialog still shows its total. With 100
    // copper and a total of 30, a sale (sign 1) expects 130 and a purchase (sign -1) expects 70.
    const auto trade = [&](const char* picture, int sign) {
        const int expected = player.copper + sign * toInt(game.textOf("shopBuySell/_totalPay"));
        game.shot(picture);
        game.tap("shopBuySell/_buyBut");
        EXPECT_EQ(player.copper, expected);
    };

    // Stacks are keyed by their place in the bag, so the item is sought by the id in the value and
    // the key is handed to the dialog.
    const auto piece = std::ranges::find(player.bag.stacks(), 22203, [](auto& entry) { return entry.second.id; });
    dialogs.showShopBuySell(22203, piece->first, ItemData::get().sellingPrice(22203), false, 3);
    trade("dialogs/sell", 1);

    dialogs.showShopBuySell(14050, 1, sandbox::shopPrice(player.world.catalogue, 14050), true, 3);
    // Typed before the trade, so that the total read there is the one for this count.
    game.type("shopBuySell/_countInput", "12");
    trade("dialogs/buy", -1);
    EXPECT_EQ(player.bag.count(14050), 111);
}

TEST(SharedDialogsJourney, EachDialogIsLeftWithoutARequest) {
    Game game{Account::veteran};
    auto& dialogs = CommonDialogManager::get();
    const auto leave = [&](const char* picture, const char* button) {
        game.settle();
        game.shot(picture);
        // Cleared after the dialog has opened, so that only what the button itself sends can fail
        // the check.
        game.clearRequests();
        game.tap(button);
        EXPECT_FALSE(game.shows(button));
        EXPECT_THAT(game.requestIds(), IsEmpty());
    };

    dialogs.showSimpleDialog(
        SimpleBuyData::TYPE_ARENA_TIMES, "是否花费" + Markup{"10"}.coloured(0xFFE066) + "元宝增加1次挑战次数？");
    leave("dialogs/consume_confirm", "simpleDialog/cancel");

    game.push(MSG_GET_UP_HERO_BZ_NEED, "[1, 7, 14105, 10]");
    // The message holds nothing but numbers, so the client has to find both names itself.
    EXPECT_EQ(game.textOf("useBook/_Info"), "骑将 -> 机枪队");
    leave("dialogs/use_book", "useBook/closeBtn");

    dialogs.showUseItemBar(json("[[0, 16000, 10], [0, 16001, 5], [0, 16002, 2], [0, 17051, 5], [0, 11032, 3]]"));
    leave("dialogs/use_on_hero", "heroUseItem/closeBtn");

    dialogs.setQuickBuyType(QuickBuyType::WORKSHOP);
    game.push(MSG_GET_SELECT_ITEM_NEED,
        R"({"items": [[13000, 12], [13100, 6], [13110, 3], [13120, 1]], "yy": 13, "lj": 13, "tb": 1000})");
    leave("dialogs/quick_buy", "quickBuy/_cancel");

    game.tap("MainUI/_tubiao3");
    game.tap("Backpack/expandBtn");
    leave("dialogs/add_capacity", "addCapacity/_cancel");
}

TEST(SharedDialogsJourney, ASenselessOfferOpensADialogThatCanBeLeft) {
    Game game{Account::veteran};
    const std::pair<int, const char*> offers[] = {{MSG_GET_SELECT_ITEM_NEED, "quickBuy/_cancel"},
        {MSG_GET_UP_HERO_BZ_NEED, "useBook/closeBtn"}, {MSG_LEARN_WORK_SKILL, "learnSkill/closeBtn"},
        {MSG_UP_GRADE_WORK_SKILL, "upgradeSkill/closeBtn"}, {MSG_GET_ZUOFAN_SPEED_INF, "speedup/_cancelbtn"}};
    // All four are valid JSON of the wrong shape: a bare string with markup, numbers at the limits
    // of int, and an object whose fields have wrong types. 1e18 overflows a 32-bit int, and -1e300
    // fits no integer type.
    const char* contents[] = {R"("<b>")", "[2147483647, 2147483647, 2147483647, 2147483647]",
        "[-2147483648, -2147483648, -1e300, {}]",
        R"({"items": [[], 7, [-1, -1], [1e18, 1e18]], "yy": -5, "tb": [], "need": [1e18], "left": 2147483647})"};
    // Five offers with four contents make twenty rounds in one game, so a dialog left open would
    // disturb the next round.
    for (const auto& [messageId, wayOut] : offers)
        for (const char* content : contents) {
            SCOPED_TRACE(content);
            if (messageId == MSG_GET_ZUOFAN_SPEED_INF)
                CommonDialogManager::get().setSpeedupType(SpeedUpType::CAPACITY);
            game.push(messageId, content);
            game.wait(1s);
            game.tap(wayOut);
            EXPECT_FALSE(game.shows(wayOut));
        }
}

} // namespace
} // namespace velbor
