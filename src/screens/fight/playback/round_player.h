#pragma once

#include "core/signal.h"
#include "screens/fight/playback/one_hero_action.h"

#include <deque>

namespace velbor {

/// What shows a round's actions. Playback ends because of one promise: whatever a call names, be it a missing unit
/// or an empty cell, its end is reported exactly once, in a later turn.
class IActionPerformer {
public:
    virtual ~IActionPerformer() = default;
    /// With `direct` the unit jumps there, and no end is reported.
    virtual void startMoveAction(int hid, const OneHeroMove& move, bool direct = false) = 0;
    virtual void startBombAction(const OneBombAction& action) = 0;
    virtual void playerAttackEx(int aid, const Attacks& attack) = 0;
};

/// Walks through a fight's rounds, asking for each one while the one before it plays. It draws nothing.
class RoundPlayer {
public:
    explicit RoundPlayer(IActionPerformer& performer) : performer(performer) {}

    /// Drops whatever was playing, and gets ready for a fight of so many rounds.
    void reset(int rounds);
    /// Asks for the next round, if there is one. The first call sets the fight going.
    void RequestRoundData();
    /// A round has been asked for since the last reset.
    bool hasAsked() const { return fightRound > 1; }
    /// Takes a round as {idx, inf}, and says whether it did: one that was not asked for is dropped.
    bool FightRoundData(const Value& content);
    /// Takes no further step.
    void skip() { showScoreOpen = true; }

    /// The connection has been made again, and whatever was owed over the one before will not come. A round that
    /// was asked for and not answered is asked for again, once, unless `wasRequestKept` says that the request itself
    /// never went out and waited for this connection.
    void connectionRestored(bool wasRequestKept);
    /// A round has been asked for and not yet answered.
    bool isAwaiting() const { return awaitedRound.has_value(); }
    /// Nothing plays while the round asked for stays away.
    bool isStalled() const;
    /// The round asked for is so late that its answer, if it ever comes, is not counted off when a new fight or a
    /// replay begins: it would hold up their own first rounds. Within this fight it is still taken.
    void markOverdue() { isAwaitedOverdue = awaitedRound.has_value(); }

    // The ends that the performer reports.
    void onMoveEnded(int unitId);
    void onBombEnded();
    void onAttackEnded();

    /// The number of a round to fetch, from 1.
    Signal<int> roundWanted;
    /// The last round has been played.
    Signal<> finished;

private:
    enum class Phase { idle, waitingForRound, moving, blasting, attacking };
    using Round = std::deque<OneHeroAction>;

    bool isOwedToEarlierFight(int round);
    bool buf2Curr();
    void startHeroAction();
    void takeNextAction();
    void startMoves();
    bool playBlastOrAttack();
    void goOn();

    IActionPerformer& performer;
    Phase phase = Phase::idle;
    bool showScoreOpen = false;

    int totalRound = 0;
    /// The next round to ask for.
    int fightRound = 1;
    std::optional<int> awaitedRound;
    bool isAwaitedOverdue = false;
    /// A reply names its round but not its fight, so those still owed at a reset are counted off.
    std::vector<int> abandonedRounds;

    Round currHeroActions;
    std::optional<Round> bufHeroActions;
    OneHeroAction currHero;
    /// The actions whose moves are under way.
    std::vector<OneHeroAction> allMove;
};

} // namespace velbor
