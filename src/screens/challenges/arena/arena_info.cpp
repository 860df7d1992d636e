/*
 * Turns the server's arena record into typed data and past fights into lines of the log.
 * `ArenaInfo::from` reads the reply by key and index, so the order of its fields is fixed here.
 * `lineFor` later words a fight from the reader's side, choosing between the attack and the
 * defence text.
 */
#include "screens/challenges/arena/arena_info.h"

#include "data/records.h"
#include "data/role/role_data.h"

namespace velbor {
namespace {

// Results up to and including this one count as won by the attacker, higher ones as won by the
// defender.
constexpr int lastWinningResult = 2;

Markup red(const QString& words) {
    return Markup{words}.coloured(0xff0000);
}

Markup blue(const QString& words) {
    return Markup{words}.coloured(0x00c3ff);
}

Markup orange(const QString& words) {
    return Markup{words}.coloured(0xff8600);
}

Markup victory(const QString& outcome) {
    return orange(arenaText("ArenaString5")) + "，" + blue(outcome);
}

// The reader attacked, so a win tells the attacker's rank; a defeat tells no rank.
Markup ownAttack(const ArenaRecord& record) {
    return arenaText("AreanFight") + red(record.defender) + "," +
           (record.attackerWon ? victory(arenaText("ArenaString6") + str(record.attackerRank))
                               : blue(arenaText("ArenaString4")));
}

// Here `attackerWon` means that the reader lost. The defender's rank is told in that case, and a
// successful defence gets the victory wording.
Markup ownDefence(const ArenaRecord& record) {
    return red(record.attacker) + arenaText("ArenaString8") +
           (record.attackerWon ? blue(arenaText("ArenaString10") + str(record.defenderRank))
                               : victory(arenaText("ArenaString9")));
}

ArenaContender contenderOf(const Value& row) {
    // Filled by position, so the row's order must match the members of `ArenaContender`: id, name,
    // shape, level, rank.
    return {row[0].toInt(), row[1].toString(), row[2].toInt(), row[3].toInt(), row[4].toInt()};
}

} // namespace

Markup ArenaRecord::lineFor(const QString& playerName) const {
    if (playerName != attacker && playerName != defender)
        return {};
    const Markup replay = orange(arenaText("ArenaString7")).underlined().linked(str(fightId));
    // Names decide the side, and the attacker's is tested first.
    return (playerName == attacker ? ownAttack(*this) : ownDefence(*this)) + "  " + replay;
}

ArenaInfo ArenaInfo::from(const Value& content) {
    // Laid out as [cooldown, fights, [bought, extra]]: [90, 3, [1, 0]] gives a cooldown of 90,
    // `fightTimes` 3, `addTimes` 1 and `fightTimesEx` 0.
    const Value counts = content["cd"];
    ArenaInfo info{.cooldown = counts[0].toInt(),
        .fightTimes = counts[1].toInt(),
        .addTimes = counts[2][0].toInt(),
        .fightTimesEx = counts[2][1].toInt(),
        .contenders = recordsOf(content["usrs"].items(), contenderOf)};

    const std::vector<Value> records = content["ad"].items();
    // Walks the list backwards to put the newest first, as `log` promises. Each entry is an object
    // with the fight's id as key and [attacker, defender, result, attacker's rank, defender's
    // rank] as value.
    for (const Value& record : records | std::views::reverse)
        for (const auto& [fightId, fight] : record.members())
            info.log.push_back({toInt(fightId), fight[0].toString(), fight[1].toString(),
                fight[2].toInt() <= lastWinningResult, fight[3].toInt(), fight[4].toInt()});
    return info;
}

std::optional<QString> starredJunXian(int jx) {
    const RoleRankDes* tier = RoleData::get().getRankInfo(jx);
    return tier ? std::optional<QString>{tier->name + str(tier->star) + arenaText("ArenaStart")} : std::nullopt;
}

} // namespace velbor
