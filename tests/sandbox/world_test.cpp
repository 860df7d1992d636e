/*
 * Checks the sandbox server's rules for trade, travel, stamina, the bag, experience, questions and
 * chat commands against one entered member. The tests change the player directly or send requests,
 * then read the result from the player's fields and from the log of sent messages. Time passes
 * through the shared Clock, so nothing really waits. The last two tests check the built-in
 * catalogue and the prepared accounts themselves.
 */
#include "sandbox/feature.h"
#include "sandbox/sandbox.h"
#include "tests/support/testing.h"

namespace velbor::sandbox {
namespace {

constexpr int attributePush = CProtocol::MSG_NET_FLASH_RES;

struct SandboxWorld : testing::Test {
    // The members below are initialised before this body runs, so the messages caused by entering
    // are already logged and get dropped here. Checks for an empty log rely on that.
    SandboxWorld() { sandbox.clearLog(); }
    QString lastTold() const { return sandbox.sent(CProtocol::MSG_NET_ASK).back()["msg"].toString(); }

    // Must stay ahead of world and player, whose initialisers use it.
    Sandbox sandbox;
    World& world = sandbox.world;
    Player& player = sandbox.enter(Account::member);
};

TEST_F(SandboxWorld, ATradeHappensWholeOrNotAtAll) {
    player.copper = 100;
    EXPECT_FALSE(tradeOrRefuse(player, {.gold = 1, .copper = 101}, {.items = {{14050}}}));
    EXPECT_EQ(lastTold(), refusal::noCopper);
    // The price is affordable this time but 99 of item 20000 do not fit, so the copper must stay
    // as well.
    EXPECT_FALSE(tradeOrRefuse(player, {.copper = 1}, {.items = {{20000, 99}}}));
    EXPECT_EQ(lastTold(), refusal::bagFull);
    EXPECT_FALSE(pay(player, {.copper = -5}));
    // Equal items in a price are added up: the player holds 12 of 14050, which covers 7 twice over
    // singly but not 14 together.
    EXPECT_FALSE(pay(player, {.items = {{14050, 7}, {14050, 7}}}));
    // No attribute push after four refusals means that none of them took a part of the price
    // first.
    EXPECT_THAT(sandbox.sent(attributePush), IsEmpty());

    EXPECT_TRUE(tradeOrRefuse(player, {.copper = 100, .items = {{14050, 12}}}, {.merit = 5}));
    EXPECT_EQ(player.bag.count(14050), 0);
    EXPECT_THAT(sandbox.sent(attributePush), AllOf(Contains(json(R"({"type": 12, "TB": 0})")),
                                                 Contains(json(R"({"type": 2, "BAG": [1, 4, 14050, 0, 11, 32]})"))));
}

TEST_F(SandboxWorld, ThePlayerTravelsOnlyFromWhereHeStandsAndOnlyAsFarAsIsOpen) {
    using CProtocol::MSG_NET_AIM, CProtocol::MSG_NET_TO_TOWN, CProtocol::MSG_NET_OPEN_NPC;
    const auto aim = [&](int map, int spot) {
        sandbox.request(player, MSG_NET_AIM, Value::object({{"id", map}, {"pos", spot}}));
        return sandbox.sent(MSG_NET_TO_TOWN).back().toInt();
    };
    // The calls build on each other: the same request (1, 2) leads to map 2 here and to map 3
    // further down.
    EXPECT_EQ(aim(1, 2), 2);
    EXPECT_EQ(aim(2, 99), 1);
    // A refused journey still gets a reply, which names the map the player remains on.
    EXPECT_EQ(aim(1, 23), 1);
    EXPECT_EQ(lastTold(), "通往那里的路还没有打通。");
    EXPECT_EQ(aim(1, 2), 3);
    // The player stands on map 3, so a request that claims map 5 as its start moves nobody.
    EXPECT_EQ(aim(5, 1), 3);
    EXPECT_THAT(sandbox.sent(MSG_NET_OPEN_NPC), IsEmpty());
    EXPECT_EQ(player.map, 3);
}

TEST_F(SandboxWorld, StaminaComesBackWithTimeUntilItIsFull) {
    player.stamina = Player::maxStamina - 15;
    Clock::get().advance(30min);
    EXPECT_THAT(sandbox.sent(attributePush), Contains(json(R"({"type": 22, "TL": 195})")));
    // Ninety minutes in all bring back more than was lacking or just enough; either way the value
    // must end exactly on the maximum.
    Clock::get().advance(1h);
    EXPECT_EQ(player.stamina, Player::maxStamina);
}

TEST_F(SandboxWorld, StacksFillUpBeforeTheyTakeAFreePosition) {
    Bag& bag = player.bag;
    ASSERT_TRUE(bag.removeAt(2, 20));
    // Leaves exactly one free position, so the next add succeeds only by filling the old stack
    // first.
    bag.capacity = bag.used() + 1;
    EXPECT_TRUE(bag.add({13000, 10'000}));
    // The bag held 30 before: 9969 of the 10,000 fill position 1 up to 9999, and the other 31 open
    // position 2.
    EXPECT_EQ(*bag.at(1), (Stack{13000, 9999}));
    EXPECT_EQ(*bag.at(2), (Stack{13000, 31}));
    EXPECT_TRUE(bag.add({13000, 1}));
    // Item 13000 still fitted into its open stack, but a new kind needs a position and none is
    // free.
    EXPECT_FALSE(bag.add({20000, 1}));
    EXPECT_TRUE(bag.remove({13000, 10'001}));
    EXPECT_EQ(bag.count(13000), 30);
}

TEST_F(SandboxWorld, ExperienceRaisesEveryLevelOnTheWayInOnePush) {
    std::vector<int> reached;
    world.when<LevelReached>([&](Player&, const LevelReached& event) { reached.push_back(event.level); });
    player.level = 1;
    player.exp = 0;
    // Level 1 uses up 42 and level 2 uses up 88, so 7 are left at level 3. The listener hears both
    // levels, while the push already carries the final state.
    grant(player, {.exp = 42 + 88 + 7, .fromFight = true});
    EXPECT_THAT(reached, ElementsAre(2, 3));
    EXPECT_THAT(sandbox.sent(attributePush), Contains(json(R"({"type": 21, "exp": [7, 138, 3]})")));
}

TEST_F(SandboxWorld, AQuestionIsAnsweredOnce) {
    int agreed = 0;
    // The first round refuses with 2 and then sends a late 1; the second agrees with 1 twice. One
    // agreement in all shows that the first answer closes the question.
    for (const int button : {2, 1}) {
        ask(player, "?", [&] { ++agreed; });
        const QString type = sandbox.sent(CProtocol::MSG_NET_ASK).back()["type"].toString();
        for (const int id : {button, 1})
            sandbox.request(player, CProtocol::MSG_NET_ANSWER, Value::object({{"type", type}, {"id", id}}));
    }
    EXPECT_EQ(agreed, 1);
}

TEST_F(SandboxWorld, CommandsChangeTheGame) {
    for (const char* line : {"/level 20", "/money 5 6", "/give 17001 3", "/clock 9:05", R"(/push 393 {"a": "b c"})"})
        EXPECT_TRUE(world.runCommand(player, line)) << line;
    EXPECT_THAT((std::array{player.level, player.gold, player.coupons, player.copper}), ElementsAre(20, 5, 6, 6));
    EXPECT_EQ(player.bag.count(17001), 3);
    EXPECT_EQ(world.now(), QDateTime(QDate{2026, 5, 5}, QTime{9, 5}));
    EXPECT_THAT(sandbox.sent(393), ElementsAre(json(R"({"a": "b c"})")));

    // An incomplete command still counts as handled and is answered with a hint, whereas plain
    // text returns false.
    EXPECT_TRUE(world.runCommand(player, "/give 7"));
    EXPECT_THAT(lastTold(), HasText("/give"));
    EXPECT_FALSE(world.runCommand(player, "hello"));
}

TEST_F(SandboxWorld, TheStoryIsBuiltIn) {
    EXPECT_GT(world.catalogue.story["npcs"].size(), 0);
}

TEST_F(SandboxWorld, TheCastOwnsOnlyWhatTheSheetsKnow) {
    sandbox.enter(Account::newcomer);
    for (Player* role : world.players()) {
        SCOPED_TRACE(role->name.toStdString());
        EXPECT_EQ(world.findPlayer(role->name), role);
        // Fatal on failure, because the next line dereferences the rank.
        ASSERT_TRUE(world.catalogue.rank(role->rank));
        EXPECT_LE(world.catalogue.rank(role->rank)->level, role->level);
        EXPECT_THAT(role->formation(), SizeIs(role->formationLimit()));
        for (const auto& [position, stack] : role->bag.stacks())
            EXPECT_TRUE(world.catalogue.item(stack.id)) << stack.id;
        for (const Hero& hero : role->heroes)
            EXPECT_TRUE(world.catalogue.troop(hero.troop));
    }
    const Hero& best = sandbox.player(Account::veteran).heroes.front();
    // With no empty slot among the worn gear, the comparison below shows that gear adds to the
    // bare attack.
    EXPECT_THAT(best.worn, Each(Not(0)));
    EXPECT_GT(best.attributes(world.catalogue).attack, bareAttributes(best.troop, best.grade, best.level).attack);
}

} // namespace
} // namespace velbor::sandbox
