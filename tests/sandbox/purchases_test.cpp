/*
 * Covers selling, quick buying, work skills and paid enlargement for the member account. Each test
 * checks the reply together with what is left in bag, copper, gold or coupons, so a refused order
 * that still charged would show. The fixture enters a new sandbox for each test, which is why each
 * can count on the same starting amounts.
 */
#include "sandbox/game/purchases.h"

#include "sandbox/feature.h"
#include "sandbox/sandbox.h"
#include "tests/support/testing.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

struct SandboxPurchases : testing::Test {
    Value request(int id, const char* content) {
        sandbox.clearLog();
        return sandbox.request(player, id, json(content));
    }

    Sandbox sandbox;
    Player& player = sandbox.enter(Account::member);
};

TEST_F(SandboxPurchases, ASaleIsAnsweredBeforeTheBagIsPushed) {
    // The bag holds 30 of these, so 31 is one too many. The next order names another item than the
    // one at place 1.
    EXPECT_EQ(request(MSG_NET_SSELL, R"({"iid": 13000, "num": 31, "pos": 1})"), 0);
    EXPECT_EQ(request(MSG_NET_SSELL, R"({"iid": 13100, "num": 1, "pos": 1})"), 0);

    std::vector<int> order;
    // Listens only from here on, so the refusals above leave nothing in the order.
    sandbox.world.outgoing.add(sandbox, [&](Player*, const Message& message) { order.push_back(message.id); });
    EXPECT_EQ(request(MSG_NET_SSELL, R"({"iid": 13000, "num": 4, "pos": 1})"), 1);
    ASSERT_THAT(order, Contains(MSG_NET_FLASH_RES));
    EXPECT_EQ(order.front(), MSG_NET_SSELL);
    // 30 less the 4 sold.
    EXPECT_EQ(player.bag.count(13000), 26);
    EXPECT_EQ(player.copper, 30'040);
}

TEST_F(SandboxPurchases, AQuickBuyTakesOnlyTheCurrenciesThatItQuoted) {
    // The quote lists only yy and lj for this item, so paying with type 3 is refused below, while
    // 13000 can be bought that way without touching the gold.
    EXPECT_EQ(request(MSG_GET_SELECT_ITEM_NEED, R"({"id": 14102, "num": 1})"),
        json(R"({"items": [[14102, 1]], "yy": 10, "lj": 10})"));
    for (const char* order : {R"({"items": [[14102, 1]], "type": 3})", R"({"items": [[14102, 1]], "type": 0})",
             R"({"items": [[14102, -1]], "type": 1})", R"({"items": [[14102, 21]], "type": 1})"})
        EXPECT_FALSE(request(MSG_BUY_ITEMS, order).isPresent()) << order;
    EXPECT_EQ(request(MSG_BUY_ITEMS, R"({"items": [[13000, 2]], "type": 3})"), json("[[13000, 2]]"));
    EXPECT_EQ(player.copper, 29'920);
    EXPECT_EQ(player.gold, 200);
}

TEST_F(SandboxPurchases, ASkillIsLearnedUpgradedAndSpedUp) {
    const char* skill = R"({"sid": 49002})";
    // Refused until the skill book is in the bag.
    EXPECT_FALSE(request(MSG_LEARN_WORK_SKILL_OK, skill).isPresent());
    player.bag.add({book::skill});
    EXPECT_EQ(request(MSG_LEARN_WORK_SKILL_OK, skill), json("[49002]"));
    EXPECT_EQ(request(MSG_UP_GRADE_WORK_SKILL_OK, skill), json("[49002, 1, 3600]"));
    // A second upgrade is refused while the first still has its 3600 to run.
    EXPECT_FALSE(request(MSG_UP_GRADE_WORK_SKILL_OK, skill).isPresent());

    EXPECT_EQ(request(MSG_GET_WORK_SKILL_SPEED_INF, skill)["need"], json("[3, 6, 6, 6, 6]"));
    // The remaining time goes from 3600 to 1800, and the next order brings it to 0, which
    // completes the upgrade.
    EXPECT_EQ(request(MSG_SPEED_UP_WORK_SKILL, R"({"sid": 49002, "id": 1, "type": 2})")["left"], 1800);
    EXPECT_EQ(request(MSG_SPEED_UP_WORK_SKILL, R"({"sid": 49002, "id": 5, "type": 1})")["left"], 0);
    EXPECT_EQ(player.coupons, 147);
    EXPECT_EQ(player.gold, 197);
    // The quote is now for level 2, so level 1 has been reached.
    EXPECT_EQ(request(MSG_UP_GRADE_WORK_SKILL, skill), json("[49002, 2, 1000]"));
}

TEST_F(SandboxPurchases, RoomGrowsUpToItsLimitWhileTheGoldLasts) {
    int size = 3;
    // The player has 200 gold, so a price of 201 fails by one. The next call takes the size from 3
    // to 4 for 50; the last fails at the limit although 150 gold is left.
    EXPECT_FALSE(enlarge(player, size, {.most = 4, .gold = 201}));
    EXPECT_TRUE(enlarge(player, size, {.most = 4, .gold = 50}));
    EXPECT_FALSE(enlarge(player, size, {.most = 4, .gold = 50}));
    EXPECT_EQ(size, 4);
    EXPECT_EQ(player.gold, 150);
}

} // namespace
} // namespace velbor::sandbox
