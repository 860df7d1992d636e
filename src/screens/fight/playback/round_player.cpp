/*
 * Plays a fight as a chain of asynchronous steps. The round in hand is used up action by action
 * while the one after it is fetched into a buffer that holds a single round. Each step hands its
 * work to the performer and returns, and the end that the performer reports picks the chain up
 * again. `phase` tells which end is due, so a stray end of a blast or an attack changes nothing.
 */
#include "screens/fight/playback/round_player.h"

#include <algorithm>

namespace velbor {

void RoundPlayer::reset(int rounds) {
    if (const auto owed = std::exchange(awaitedRound, std::nullopt); owed && !isAwaitedOverdue)
        abandonedRounds.push_back(*owed);
    isAwaitedOverdue = false;
    phase = Phase::idle;
    showScoreOpen = false;
    totalRound = rounds;
    fightRound = 1;
    currHeroActions.clear();
    bufHeroActions.reset();
    allMove.clear();
}

void RoundPlayer::RequestRoundData() {
    if (fightRound > totalRound)
        return;
    // Both fields are set before the signal goes out, so even an immediate reply would find its
    // round awaited. With three rounds the calls ask for 1, 2 and 3; `fightRound` is then 4 and
    // further calls do nothing.
    awaitedRound = fightRound++;
    isAwaitedOverdue = false;
    roundWanted.dispatch(fightRound - 1);
}

bool RoundPlayer::FightRoundData(const Value& content) {
    const int round = content["idx"].toInt();
    // The check for an earlier fight comes first because it also counts the reply off. With round
    // 1 both owed and awaited, the first reply 1 is dropped and the second is taken.
    if (isOwedToEarlierFight(round) || awaitedRound != round)
        return false;
    awaitedRound.reset();
    isAwaitedOverdue = false;
    bufHeroActions.emplace();
    for (const Value& entry : content["inf"].items())
        bufHeroActions->emplace_back().init(entry);

    // Round 1 sets the playback going, and a later round does so only if playback has run dry.
    // Otherwise the round stays in the buffer until the current one is used up.
    if (round == 1 || (phase == Phase::waitingForRound && !showScoreOpen)) {
        buf2Curr();
        startHeroAction();
    }
    return true;
}

void RoundPlayer::connectionRestored(bool wasRequestKept) {
    abandonedRounds.clear();
    if (!awaitedRound || wasRequestKept)
        return;
    // After the skip button nothing more is played, so nothing more is asked.
    if (showScoreOpen)
        return awaitedRound.reset();
    isAwaitedOverdue = false;
    roundWanted.dispatch(*awaitedRound);
}

bool RoundPlayer::isStalled() const {
    return awaitedRound && !showScoreOpen && (phase == Phase::idle || phase == Phase::waitingForRound);
}

bool RoundPlayer::isOwedToEarlierFight(int round) {
    // Replies come in the order of their requests, so whatever this one has overtaken is lost.
    const auto owed = std::ranges::find(abandonedRounds, round);
    const bool isOwed = owed != abandonedRounds.end();
    // With rounds 3 and 1 owed, a reply 1 strikes off both. A reply that is not on the list
    // empties it.
    abandonedRounds.erase(abandonedRounds.begin(), isOwed ? owed + 1 : owed);
    return isOwed;
}

/// Changes rounds; false when there is none at hand.
bool RoundPlayer::buf2Curr() {
    if (bufHeroActions) {
        currHeroActions = *std::exchange(bufHeroActions, std::nullopt);
        RequestRoundData();
        return true;
    }
    // With the buffer empty, an awaited round means a pause; none awaited means that the last
    // round is over.
    phase = awaitedRound ? Phase::waitingForRound : Phase::idle;
    if (!awaitedRound)
        finished.dispatch();
    return false;
}

// Passes over empty rounds and actions with nothing to play in a loop, and leaves it once the
// performer has work or no round is at hand.
void RoundPlayer::startHeroAction() {
    while (!showScoreOpen) {
        if (currHeroActions.empty()) {
            if (!buf2Curr())
                return;
            continue;
        }
        takeNextAction();
        if (currHero.move)
            return startMoves();
        // Only a step sets a mine off.
        currHero.bombFinished = true;
        if (playBlastOrAttack())
            return;
    }
}

void RoundPlayer::takeNextAction() {
    currHero = std::move(currHeroActions.front());
    currHeroActions.pop_front();
}

/// Units that only move set off together, with the first one that does more.
void RoundPlayer::startMoves() {
    // `currHero` ends up as the last action taken. If A and B only move and C moves and attacks,
    // all three set off, and C's attack waits until the last of them has arrived.
    allMove = {currHero};
    while (currHero.move && currHero.bombFinished && currHero.attackFinished && !currHeroActions.empty()) {
        takeNextAction();
        if (currHero.move)
            allMove.push_back(currHero);
    }
    phase = Phase::moving;
    // This loop relies on ends being reported in a later turn, because `onMoveEnded` erases from
    // `allMove`.
    for (const OneHeroAction& action : allMove)
        performer.startMoveAction(action.id, *action.move);
}

/// False when the action in hand has neither left.
bool RoundPlayer::playBlastOrAttack() {
    if (!currHero.bombFinished) {
        phase = Phase::blasting;
        performer.startBombAction(*currHero.bombAttack);
    } else if (!currHero.attackFinished) {
        phase = Phase::attacking;
        performer.playerAttackEx(currHero.id, currHero.attacks);
    }
    return !currHero.bombFinished || !currHero.attackFinished;
}

void RoundPlayer::goOn() {
    if (!showScoreOpen && !playBlastOrAttack())
        startHeroAction();
}

void RoundPlayer::onMoveEnded(int unitId) {
    const auto moved = std::ranges::find(allMove, unitId, &OneHeroAction::id);
    if (moved == allMove.end())
        return;
    // One end strikes off one entry, so a unit with two moves in the list must report twice.
    allMove.erase(moved);
    if (allMove.empty()) {
        currHero.moveFinished = true;
        goOn();
    }
}

void RoundPlayer::onBombEnded() {
    if (phase == Phase::blasting) {
        currHero.bombFinished = true;
        goOn();
    }
}

void RoundPlayer::onAttackEnded() {
    // The attack is the last part of an action, so the next one is taken without looking at this
    // one's flags again.
    if (phase == Phase::attacking)
        startHeroAction();
}

} // namespace velbor
