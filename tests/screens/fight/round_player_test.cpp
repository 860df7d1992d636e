/*
 * Plays rounds against a performer that only writes down what it is told to do. Nothing ends by
 * itself: a test reports the end of each walk, blast and attack, and so decides when the player
 * may go on. The player asks for rounds through roundWanted and gets them through FightRoundData,
 * so the log shows requests and steps in one order.
 */
#include "core/text.h"
#include "screens/fight/playback/round_player.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

struct Rounds : testing::Test, Owner, IActionPerformer {
    Rounds() {
        player.roundWanted.add(*this, [this](int round) { log << "ask" + str(round); });
        player.finished.add(*this, [this] { log << "end"; });
    }

    void startMoveAction(int hid, const OneHeroMove&, bool) override { log << "move" + str(hid); }
    void startBombAction(const OneBombAction&) override { log << "blast"; }
    void playerAttackEx(int aid, const Attacks&) override { log << "attack" + str(aid); }

    void start(int rounds) {
        player.reset(rounds);
        player.RequestRoundData();
    }
    void reply(int round, std::string_view actions) {
        player.FightRoundData(Value::object({{"idx", round}, {"inf", json(actions)}}));
    }
    /// What has happened since the last look.
    QString news() { return std::exchange(log, {}).join(' '); }

    // In "ap" the unit's id comes first, then the place it leaves and the place it reaches. Here
    // the two are the same, so unit 7 attacks without walking.
    static constexpr auto attackBy7 = R"([{"ap": [7, 1, 1, 1, 1], "hurt": [[0, 2, 1, -5]]}])";
    QStringList log;
    RoundPlayer player{*this};
};

TEST_F(Rounds, WalkersSetOffTogetherAndTheLastOneBlastsThenAttacks) {
    start(1);
    // An empty "hurt" is no attack, so unit 2 does not close the group. Unit 3 does, with its
    // blast and attack, and unit 4 has to wait until both are over.
    reply(1, R"([{"ap": [1, 1, 1, 2, 1]}, {"ap": [2, 1, 2, 2, 2], "hurt": []},
        {"ap": [3, 9, 3, 8, 3], "bomb": [8, 3, []], "hurt": [[0, 2, 1, 0]]}, {"ap": [4, 1, 4, 2, 4]}])");
    EXPECT_EQ(news(), "ask1 move1 move2 move3");
    player.onMoveEnded(3);
    player.onMoveEnded(1);
    // No attack is under way yet, so this report must not move the round on while unit 2 still
    // walks.
    player.onAttackEnded();
    EXPECT_EQ(news(), "");
    player.onMoveEnded(2);
    EXPECT_EQ(news(), "blast");
    player.onBombEnded();
    EXPECT_EQ(news(), "attack3");
    player.onAttackEnded();
    player.onMoveEnded(4);
    EXPECT_EQ(news(), "move4 end");
}

TEST_F(Rounds, AStandingAttackerWaitsForTheWalkersBeforeItAndAStandingBlastIsNotPlayed) {
    start(1);
    reply(1, R"([{"ap": [5, 8, 1, 8, 1], "bomb": [8, 1, []]}, {"ap": [1, 1, 1, 2, 1]},
        {"ap": [2, 1, 2, 1, 2], "hurt": [[0, 2, 1, -5]]}])");
    EXPECT_EQ(news(), "ask1 move1");
    player.onMoveEnded(1);
    EXPECT_EQ(news(), "attack2");
}

TEST_F(Rounds, AreAskedForOneAheadAndPlayedInOrderHoweverLate) {
    start(4);
    reply(1, attackBy7);
    reply(2, "[]");
    // Round 4 comes before it was asked for. It does not play now, and it is still asked for once
    // round 3 has come.
    reply(4, attackBy7);
    EXPECT_EQ(news(), "ask1 ask2 attack7");
    player.onAttackEnded();
    EXPECT_EQ(news(), "ask3");
    // A unit that neither walks nor attacks takes no time, so this round is over at once.
    reply(3, R"([{"ap": [1, 1, 1, 1, 1]}])");
    reply(4, attackBy7);
    player.onAttackEnded();
    EXPECT_EQ(news(), "ask4 attack7 end");
}

TEST_F(Rounds, ASkipStopsEveryStepAndAReplyOwedToTheOldFightIsDropped) {
    start(3);
    player.skip();
    reply(1, attackBy7);
    EXPECT_EQ(news(), "ask1 ask2");

    start(3);
    start(1);
    // Two rounds are still owed, round 2 of the skipped fight and round 1 of the fight just
    // replaced. These two replies settle them, and only the third belongs to the new fight.
    reply(2, attackBy7);
    reply(1, attackBy7);
    EXPECT_EQ(news(), "ask1 ask1");
    reply(1, "[]");
    EXPECT_EQ(news(), "end");
}

TEST_F(Rounds, AConnectionMadeAgainAsksOnceMoreForTheRoundItLostAndForgetsWhatWasOwedOverTheOldOne) {
    start(3);
    reply(1, attackBy7);
    EXPECT_EQ(news(), "ask1 ask2 attack7");
    player.connectionRestored(true);
    EXPECT_EQ(news(), "") << "a request that waited for the connection goes out with it";
    player.connectionRestored(false);
    EXPECT_EQ(news(), "ask2");
    player.onAttackEnded();
    EXPECT_TRUE(player.isStalled());
    reply(2, attackBy7);
    reply(2, attackBy7);
    EXPECT_EQ(news(), "ask3 attack7") << "the second answer is no longer awaited";

    // A round owed to the fight before, lost with the connection, holds up no first round.
    start(3);
    start(2);
    // The new fight's own request is not repeated, yet the rounds owed before it are written off,
    // so the next reply counts as its round 1.
    player.connectionRestored(true);
    reply(1, "[]");
    EXPECT_EQ(news(), "ask1 ask1 ask2");

    // After the skip button, nothing is asked again.
    player.skip();
    player.connectionRestored(false);
    EXPECT_FALSE(player.isAwaiting());
    EXPECT_EQ(news(), "");
}

TEST_F(Rounds, ARoundThatIsOverdueIsStillTakenButIsNotCountedOffByTheNextFight) {
    start(2);
    EXPECT_TRUE(player.isStalled());
    player.markOverdue();
    reply(1, "[]");
    EXPECT_EQ(news(), "ask1 ask2");

    start(2);
    // Without this the reply below would be taken for the round owed to the fight being replaced,
    // and the new fight would go on waiting.
    player.markOverdue();
    start(2);
    reply(1, attackBy7);
    EXPECT_EQ(news(), "ask1 ask1 ask2 attack7");
    EXPECT_FALSE(player.isStalled()) << "a round plays";
}

} // namespace
} // namespace velbor
