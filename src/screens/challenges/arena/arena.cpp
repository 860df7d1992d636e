/*
 * Runs the arena screen between the server's messages and the panels. Each opening sends a
 * request, and the reply fills `ArenaData`, the times bar, the cards and the log. Taps and
 * purchases send requests of their own, whose replies come back through the handlers set in
 * `listenToServer`. Leaving stops the timer and the wait, so that `needReinit` can start over.
 */
#include "screens/challenges/arena/arena.h"

#include "data/challenges/arena_data.h"
#include "data/fight/fighting_data.h"
#include "data/game_time_manager.h"
#include "data/role/role_data.h"
#include "net/messages.h"
#include "net/requests/challenges.h"
#include "screens/challenges/guided_visit.h"
#include "shell/sound.h"

namespace velbor {

using namespace CProtocol;

Arena::Arena() {
    background.setTaps(Taps::solid);
    // The rewards are built from the player's panel instead of a layout, so they are placed here:
    // 12 to the right of the log, which ends at 269 + 568 = 837.
    rewards.setPos(849, 406);
    // Each card has already registered its challenge in its own constructor; this handler only
    // moves the highlight.
    for (OneFightHero& card : cards.all())
        card.onTap([this, &card] { highlight(&card); });
}

void Arena::init() {
    // The handlers must be in place before `needReinit` sends the first request.
    listenToServer();
    needReinit();
    GameTimeManager::get().registerComp(*this, *this);
    arenaVisit.promptAt({675, 80});
}

void Arena::needReinit() {
    playEffect(AllGameSound::OPEN);
    own.showJunXian();
    wait.expect(MSG_GET_COMPETE_INFO, [] { CToS::CToS_RequestArenaInfo(); });
    CToS::CToS_RequestArenaInfo();
}

void Arena::listenToServer() {
    onMessage(*this, MSG_GET_COMPETE_INFO, [this](const Value& content) { showInfo(ArenaInfo::from(content)); });
    onMessage(*this, MSG_GET_COMPETE_RANK, [this](const Value& content) { rankList.showList(content); });
    onMessage(*this, MSG_BUY_COMPETE_FIGHT, [this](const Value& content) {
        // The reply is the new total of bought fights, so it replaces the old one.
        ArenaData::get().addTimes = content.toInt();
        times.showFightsLeft();
    });
    onMessage(*this, MSG_SPEED_COMPETE_CD_TIME, [this](const Value& content) {
        // Only a reply of 1 ends the cooldown; after any other the countdown runs on.
        if (content.toInt() == 1)
            times.startCooldown(0);
    });
}

void Arena::showInfo(const ArenaInfo& info) {
    times.show();
    log.show();
    // The record may leave the player out of its contenders: the place shows as it stands.
    own.showRank(own.rank());
    // Store the counts first: `showFightsLeft` reads them from `ArenaData`, not from `info`.
    ArenaData& data = ArenaData::get();
    data.fightTimes = info.fightTimes;
    data.addTimes = info.addTimes;
    data.fightTimesEx = info.fightTimesEx;
    times.showFightsLeft();
    times.startCooldown(info.cooldown);
    showContenders(info.contenders);
    log.showRecords(info.log);
}

void Arena::showContenders(const std::vector<ArenaContender>& contenders) {
    // Clear all cards first, or a shorter list would leave earlier opponents on the last ones.
    for (OneFightHero& card : cards.all())
        card.clearInfo();
    // Counts opponents only, so the player's own entry leaves no gap. With the player third among
    // six contenders, the other five fill cards 0 to 4; opponents beyond the last card are
    // dropped.
    int filled = 0;
    for (const ArenaContender& contender : contenders) {
        if (contender.id == RoleData::get().id)
            own.showRank(contender.rank);
        else if (filled < cards.count())
            cards[filled++].showInfo(contender);
    }
}

void Arena::highlight(const OneFightHero* chosen) {
    // Compares addresses, so `chosen` must point at a card of this row; null matches none.
    for (OneFightHero& card : cards.all())
        card.setHighlighted(&card == chosen);
}

void Arena::onRankList() {
    // The list opens at once and gets its rows when the reply reaches `showList`.
    rankList.open();
    CToS::CToS_RequestHeroList();
}

void Arena::onReturn() {
    playEffect(AllGameSound::CLOSE);
    hide();
    times.stopTimer();
    // The next opening asks afresh, and waits afresh.
    wait.stop();
    highlight(nullptr);
    // A challenge that was refused must not colour the next fight elsewhere.
    FightingData::get().expectFight();
    arenaVisit.end();
}

} // namespace velbor
