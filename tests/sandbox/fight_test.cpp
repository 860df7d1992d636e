/*
 * Runs fights in the sandbox and checks their results, payments and the messages that show them.
 * Fights are started through NPC choices, directly or as quick fights, and a listener keeps each
 * FightEnded in the order raised. Chance is seeded before any fight, so the outcomes can be
 * repeated.
 */
#include "core/random.h"
#include "core/text.h"
#include "net/message_ids.h"
#include "sandbox/game/cast.h"
#include "sandbox/game/fights.h"
#include "sandbox/sandbox.h"
#include "tests/support/testing.h"

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

struct SandboxFight : testing::Test {
    SandboxFight() {
        // Must come before the first fight, or the results below would vary between runs.
        chance::seed(7);
        box.world.when<FightEnded>([this](Player&, const FightEnded& fight) { ended.push_back(fight); });
    }

    // Reads the latest FightEnded, so the choice has to lead to a fight; the player needs heroes
    // in the formation.
    bool beats(Player& player, int npc) {
        box.world.raise(player, NpcFunctionChosen{npc, 1});
        return ended.back().won;
    }

    /// Takes every promotion that the level allows, and fills the formation with raw recruits.
    void keepUp(Player& player) {
        // The last rank in catalogue order whose level is reached is the one that stays.
        for (const auto& [id, rank] : box.world.catalogue.ranks)
            if (rank.level <= player.level)
                player.rank = id;
        // Counts on from the heroes already there, so calling it again adds only what is lacking.
        // The third hero, count 2, gets cell 4; at() throws beyond five.
        for (int count = static_cast<int>(player.heroes.size()); count < player.formationLimit(); ++count)
            player.recruit(inventHero(count, 1, 1)).cell = std::array{3, 2, 4, 1, 5}.at(count);
    }

    Sandbox box;
    std::vector<FightEnded> ended;
};

TEST_F(SandboxFight, VictoryPaysTheTeamsSpoilsAndUsesUpTheMinesThatWentOff) {
    Player& player = box.enter(Account::member);
    // Pairs of cell and mine. The start message lists them by cell, 1 before 18, and leaves out
    // 54110.
    player.state<LaidMines>().layout = {{18, 51110}, {1, 52110}, {2, 54110}};
    const int copper = player.copper;
    const int mines = player.bag.count(51110);

    ASSERT_TRUE(beats(player, 304));
    EXPECT_EQ(ended.back().opponent, 304);
    EXPECT_EQ(player.copper, copper + 120);
    EXPECT_EQ(player.bag.count(51110), mines - 1);

    const Value start = box.sent(MSG_FIGHT_EX_START).back();
    EXPECT_EQ(start["fid"][5], json("[[52110, 1], [51110, 18]]")) << "a mine that the bag lacks is not armed";
    EXPECT_EQ(start["aad"][3], json("[13000, 14050]"));
    // A replay sends an identical start message but must not pay the 120 copper again.
    ASSERT_TRUE(replayFight(player, start["fid"][0].toInt()));
    EXPECT_EQ(box.sent(MSG_FIGHT_EX_START).back(), start);
    EXPECT_EQ(player.copper, copper + 120);
}

TEST_F(SandboxFight, DefeatPaysNothingAndAnEmptyFormationDoesNotFight) {
    Player& player = box.enter(Account::member);
    const int copper = player.copper;
    const Encounter encounter{.defenders = armyOf(box.player(Account::veteran)), .spoils = {.copper = 9}};
    EXPECT_FALSE(fight(player, encounter)->won);
    EXPECT_EQ(player.copper, copper);

    // Cell 0 takes a hero out of the formation. The next fight then gives no result at all, rather
    // than a defeat, and the single start message is from the fight before.
    for (Hero& hero : player.heroes)
        hero.cell = 0;
    EXPECT_FALSE(fight(player, encounter));
    EXPECT_THAT(box.sent(MSG_FIGHT_EX_START), SizeIs(1));
    EXPECT_EQ(box.request(player, MSG_HAS_OUT_HEROS), 0);
}

TEST_F(SandboxFight, QuickFightCostsStaminaAndIsNotShown) {
    Player& player = box.enter(Account::member);
    // Each quick fight costs 5: the first takes 9 to 4, and the second is refused for want of
    // stamina without a reply.
    player.stamina = 9;
    const Value request = json(R"({"team": 304, "num": 1})");
    EXPECT_EQ(box.request(player, MSG_QUICK_FIGHT, request)[0], 120);
    box.request(player, MSG_QUICK_FIGHT, request);

    EXPECT_EQ(player.stamina, 4);
    EXPECT_THAT(box.sent(MSG_QUICK_FIGHT), SizeIs(1));
    EXPECT_THAT(box.sent(MSG_FIGHT_EX_START), IsEmpty());
}

TEST_F(SandboxFight, TheStoryCanBeWonWithRawRecruitsAndNoEquipment) {
    Player& player = box.player(Account::newcomer);
    player.name = "新兵";
    giveStartingKit(player);
    for (const Value& task : box.world.catalogue.story["mainTasks"].items()) {
        // The task id doubles as the level it needs; max keeps the level from falling.
        setLevel(player, std::max(player.level, task["id"].toInt()));
        // Has to follow setLevel, because promotions depend on the level just set.
        keepUp(player);
        for (const Value& step : task["steps"].items())
            for (int win = 0, npc = step["npc"].toInt(); win < step["wins"].toInt(); ++win)
                EXPECT_TRUE(beats(player, npc) || beats(player, npc)) << "NPC " << npc;
    }
}

} // namespace
} // namespace velbor::sandbox
