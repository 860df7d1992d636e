/*
 * Unpacks the server's record of a fight into the units, mines, outcome and rewards that a
 * playback needs. `getInitHeroDataEx` fills the replay lists and then has `parepareReplayData`
 * copy them into the working lists, which the playback may alter. Calling `parepareReplayData`
 * again rewinds the field without a new record. `getAllFightAni` reads the working lists, so it
 * names what stands on the field when it is called.
 */
#include "data/fight/fight_playback.h"

#include "core/text.h"
#include "data/heroes/army_data.h"
#include "data/records.h"

namespace velbor {
namespace {

constexpr int firstDefendingColumn = 8;
constexpr int fieldRows = 5;
/// Mines whose item ids have the same thousands share one blast.
constexpr int idsPerMineKind = 1000;

} // namespace

void FightHeroInfoEx::init(const Value& row) {
    id = row[0].toInt();
    type = typeOf(id);
    headPic = row[1].toInt();
    name = row[2].toString();
    pj = row[3].toInt();
    bz = row[4].toInt();
    // The row has a single figure for both, so a unit starts at full hit points, and likewise at
    // full morale.
    hp = hpmax = row[5].toInt();
    sq = sqmax = row[6].toInt();
    pos = {row[7].toInt(), row[8].toInt()};
}

void FieldBomb::init(const Value& row) {
    itemId = row[0].toInt();
    cellNumber = row[1].toInt();
}

QPoint FieldBomb::cell() const {
    // The max keeps a hugely negative number from overflowing in the subtraction. Cell 7 has index
    // 6, so column 8 + 1 = 9 and row 1 + 1 = 2. Cell 0 has index -1 and ends up in row 0, off the
    // field.
    const int index = std::max(cellNumber, 0) - 1;
    return {firstDefendingColumn + index / fieldRows, 1 + index % fieldRows};
}

QString FieldBomb::clipName() const {
    // Integer division: item 80010 gives "Bomb80".
    return "Bomb" + str(itemId / idsPerMineKind);
}

bool FightPlayback::isPlayableRoundCount(const Value& count) {
    // Compared as a double, before any conversion to int, so a huge count cannot wrap into the
    // allowed range. NaN fails both comparisons.
    const double rounds = count.toNumber();
    return rounds >= 0 && rounds <= mostRounds;
}

void FightPlayback::getInitHeroDataEx(const Value& data) {
    const Value heading = data["fid"];
    fightId = heading[0].toInt();
    fightBg = heading[1].toInt();
    attackPartId = heading[2].toInt();
    defensePartId = heading[3].toInt();
    fightResult = heading[4].toInt();
    replayBomb = recordsOf<FieldBomb>(heading[5]);
    totalRound = data["num"].toInt();

    const Value awards = data["aad"];
    attackScore = awards[0].toInt();
    defenseScore = awards[1].toInt();
    heroExp = awards[2].toInt();
    awardItems = intsOf(awards[3]);
    awardTB = awards[4].toInt();

    replayHero = recordsOf<FightHeroInfoEx>(data["base"]);
    attackHeros.clear();
    // The starting column tells the side: a unit in column 7 attacks, one in column 8 defends.
    for (const auto& unit : replayHero)
        if (unit.pos.x() < firstDefendingColumn)
            attackHeros.push_back({unit.id, unit.headPic, unit.name});
    parepareReplayData();
}

void FightPlayback::parepareReplayData() {
    allFightHerosEx = replayHero;
    fieldBomb = replayBomb;
}

QStringList FightPlayback::getAllFightAni() const {
    QStringList names;
    for (const auto& unit : allFightHerosEx)
        names += ArmyData::get().getArmyHurtAni(unit.bz);
    for (const auto& mine : fieldBomb)
        names += mine.clipName();
    names.removeDuplicates();
    return names;
}

} // namespace velbor
