/*
 * Implements a player's message gate and the lookups among its heroes. What send does depends on
 * the phase: away drops messages, loading holds back those that need the main screen, and playing
 * lets them all through to the world's outgoing dispatcher.
 */
#include "sandbox/game/player.h"

#include "net/message_ids.h"
#include "sandbox/game/world.h"

#include <algorithm>

namespace velbor::sandbox {
namespace {

bool needsMainScreen(int messageId) {
    using namespace CProtocol;
    return messageId == MSG_NET_FLASH_RES || messageId == MSG_NET_ASK || messageId == MSG_USR_GET_ITEM ||
           messageId == CHAT_SVR_AD;
}

} // namespace

void Player::send(int messageId, const Value& content) {
    if (currentPhase == Phase::loading && needsMainScreen(messageId))
        waiting.push_back({messageId, content});
    else if (currentPhase != Phase::away)
        world.outgoing.dispatch(this, {messageId, content});
}

void Player::push(Attribute type, const char* key, const Value& value) {
    send(CProtocol::MSG_NET_FLASH_RES, Value::object({{"type", static_cast<int>(type)}, {key, value}}));
}

void Player::enter(Phase next) {
    currentPhase = next;
    // The queue is emptied in every case, so entering any phase but playing discards it. The phase
    // is already set by now, so the messages sent below go out in their old order and do not queue
    // again.
    const auto messages = std::exchange(waiting, {});
    if (next == Phase::playing)
        for (const Message& message : messages)
            send(message.id, message.content);
}

int Player::vipSecondsLeft() const {
    return static_cast<int>(std::max<std::int64_t>(vipUntil - world.seconds(), 0));
}

Hero* Player::hero(int heroId) {
    const auto found = std::ranges::find(heroes, heroId, &Hero::id);
    return found == heroes.end() ? nullptr : &*found;
}

Hero& Player::recruit(Hero recruit) {
    recruit.id = world.newId();
    // Adding at the end of a deque leaves pointers to the other heroes valid.
    return heroes.emplace_back(std::move(recruit));
}

// Listed in order of recruitment, not by cell.
std::vector<Hero*> Player::formation() {
    std::vector<Hero*> placed;
    for (Hero& candidate : heroes)
        if (candidate.cell > 0 && candidate.status == Hero::onDuty)
            placed.push_back(&candidate);
    return placed;
}

int Player::formationLimit() const {
    // Each comparison adds 0 or 1: rank 0 allows one hero, rank 5 three, and rank 11 or more five.
    return 1 + (rank >= 3) + (rank >= 5) + (rank >= 8) + (rank >= 11);
}

} // namespace velbor::sandbox
