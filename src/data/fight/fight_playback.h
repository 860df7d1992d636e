#pragma once

#include "core/value.h"
#include "data/fight/fight_unit.h"

#include <QStringList>

#include <vector>

namespace velbor {

/// A unit of a fight that is played back.
struct FightHeroInfoEx : FightUnitInfo {
    int headPic = 0;

    /// Reads [id, head picture, name, grade, troop kind, hp, morale, column, row].
    void init(const Value& row);
    FightHeroInfoEx clone() const { return *this; }
};

/// A mine that lies on the defender's side of the field.
struct FieldBomb {
    int itemId = 0;
    /// Counts from 1, down each column of five, beginning with column 8.
    int cellNumber = 0;

    /// Reads [item id, cell number].
    void init(const Value& row);
    /// Column and row, both from 1. The number is the server's, so the cell may lie off the field.
    QPoint cell() const;
    /// The name of its clip, and of that clip's file.
    QString clipName() const;
};

/// An attacking unit, as the result window lists it.
struct AttackHero {
    int id = 0;
    /// The head picture.
    int shape = 0;
    QString name;
};

/// The start and the outcome of the fight that the server computed last.
struct FightPlayback {
    static constexpr int RESULT_VICTORY = 2;
    /// More rounds than any fight can have: ten times the longest that the game plays, a stalemate of twenty. A fight
    /// that claims more is not played, since it would ask the server for round after round.
    static constexpr int mostRounds = 200;

    /// Whether a fight-start record's round count can be true.
    static bool isPlayableRoundCount(const Value& count);

    int fightId = 0;
    int fightBg = 1;
    int attackPartId = 0;
    int defensePartId = 0;
    /// `RESULT_VICTORY`, or 3 or 4 for a fight that was not won.
    int fightResult = 0;
    int totalRound = 0;
    int attackScore = 0;
    int defenseScore = 0;
    /// The experience that each attacking hero earned.
    int heroExp = 0;
    /// Item ids, one piece each.
    std::vector<int> awardItems;
    int awardTB = 0;
    std::vector<AttackHero> attackHeros;

    /// The playback is free to change these two.
    std::vector<FightHeroInfoEx> allFightHerosEx;
    std::vector<FieldBomb> fieldBomb;
    /// The same as the server described them, for replays.
    std::vector<FightHeroInfoEx> replayHero;
    std::vector<FieldBomb> replayBomb;

    /// Stores a fight from {fid, num, aad, base}.
    void getInitHeroDataEx(const Value& data);
    /// Puts units and mines back as they stood at the start.
    void parepareReplayData();
    /// The animation files that the fight needs, each once. A troop kind without a hurt effect gives the name "".
    QStringList getAllFightAni() const;
};

} // namespace velbor
