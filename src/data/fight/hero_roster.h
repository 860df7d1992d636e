#pragma once

#include "core/value.h"

#include <vector>

namespace velbor {

/// One of the player's heroes before a fight.
struct HeroInfo {
    static constexpr int notPlaced = -1;

    int id = 0;
    int shape = 0;
    QString name{};
    /// `STATUS_OUTFIGHT` or `STATUS_INREST` of `HeroRoster`.
    int status = 0;
    /// Grade.
    int heroClass = 0;
    /// Troop kind.
    int armyClass = 0;
    int level = 0;
    int hp = 0;
    int maxHp = 0;
    /// Stamina (tili).
    int tl = 100;
    /// Formation cell 1 to 15; 0 or `notPlaced` for a resting hero.
    int pos = 0;

    /// Reads the fields above in their order, up to `maxHp` or, when the row has it, `tl`.
    void init(const Value& row);
};

/// The player's heroes, split into those that will fight and the rest. An id that is not in the list it would leave
/// changes nothing.
struct HeroRoster {
    /// The hero may stand in the formation.
    static constexpr int STATUS_OUTFIGHT = 1;
    static constexpr int STATUS_INREST = 2;

    std::vector<HeroInfo> FightingHero;
    std::vector<HeroInfo> RestingHero;

    /// Moves within a formation: a hero that changes lists goes to the end.
    void Rest2Fight(int id, int pos);
    void Fight2Rest(int id);
    void Fight2Pos(int id, int pos);

    /// Moves for a fight without cells: the list that gains the hero is sorted again.
    void GotoFight(int id);
    void GotoRest(int id);

    /// The hero's place in the list, or -1.
    static int GetHeroIndexFromId(const std::vector<HeroInfo>& list, int id);
    /// 0 for a hero that is not resting.
    int getRestHeroHp(int id) const;
    int getRestHeroTL(int id) const;

protected:
    /// Higher level first, then higher grade.
    void sortHeroes();
};

} // namespace velbor
