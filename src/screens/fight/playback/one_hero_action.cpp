/*
 * Turns one entry of a round, as the server sends it, into a unit's move, attack and blast. A
 * finished flag is lowered only when there is something of its kind to play, and `RoundPlayer`
 * steers by these flags.
 */
#include "screens/fight/playback/one_hero_action.h"

#include "data/records.h"

#include <limits>

namespace velbor {
namespace {

Attacks readHits(const Value& list) {
    // The lowest int has no opposite, which a hit needs to become damage.
    constexpr int worst = -std::numeric_limits<int>::max();
    return recordsOf(list.items(), [=](const Value& hit) {
        return OneNormalAttack{hit[1].toInt(), hit[2].toInt(), std::max(hit[3].toInt(), worst)};
    });
}

} // namespace

void OneHeroAction::init(const Value& entry) {
    const Value ap = entry["ap"];
    genMove(ap[0].toInt(), ap[1].toInt(), ap[2].toInt(), ap[3].toInt(), ap[4].toInt());
    genAttacks(entry["hurt"]);
    if (entry["bomb"].isPresent())
        genBombAttack(entry["bomb"]);
}

void OneHeroAction::genMove(int unitId, int ox, int oy, int nx, int ny) {
    id = unitId;
    // A unit that stays, say from 3,2 to 3,2, gets no move and counts as moved from the start.
    if (ox != nx || oy != ny) {
        move = {ox, oy, nx, ny};
        moveFinished = false;
    }
}

void OneHeroAction::genAttacks(const Value& list) {
    attacks = readHits(list);
    attackFinished = attacks.empty();
}

void OneHeroAction::genBombAttack(const Value& data) {
    bombAttack = {data[0].toInt(), data[1].toInt(), readHits(data[2])};
    // Unlike an attack, a blast is to be played even when its list of hits is empty.
    bombFinished = false;
}

} // namespace velbor
