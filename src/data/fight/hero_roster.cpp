/*
 * Keeps the player's heroes in two lists and moves them between the two. Every change of list goes
 * through `moveHero`, which takes the hero out of one and appends it to the other. `Rest2Fight`
 * and `Fight2Rest` then set the cell and leave the order alone, while `GotoFight` and `GotoRest`
 * sort the receiving list and leave the cell alone.
 */
#include "data/fight/hero_roster.h"

#include "data/records.h"

namespace velbor {
namespace {

using Heroes = std::vector<HeroInfo>;

// The pair compares grades only between equal levels: level 30 with grade 2 comes before level 29
// with grade 5. The sort is stable, so heroes equal in both keep their order.
void sortStrongestFirst(Heroes& heroes) {
    std::ranges::stable_sort(heroes, std::greater{}, [](const HeroInfo& hero) {
        return std::pair{hero.level, hero.heroClass};
    });
}

/// The hero at its new place, the end of `to`; null when `from` lacks it.
HeroInfo* moveHero(int id, Heroes& from, Heroes& to) {
    const auto hero = takeBy(from, &HeroInfo::id, id);
    // The pointer holds only until `to` next grows or is sorted, so callers use it at once.
    return hero ? &to.emplace_back(*hero) : nullptr;
}

} // namespace

void HeroInfo::init(const Value& row) {
    id = row[0].toInt();
    shape = row[1].toInt();
    name = row[2].toString();
    status = row[3].toInt();
    heroClass = row[4].toInt();
    armyClass = row[5].toInt();
    level = row[6].toInt();
    hp = row[7].toInt();
    maxHp = row[8].toInt();
    // A row without stamina leaves `tl` at its default of 100.
    if (row[9].isPresent())
        tl = row[9].toInt();
}

void HeroRoster::Rest2Fight(int id, int pos) {
    if (HeroInfo* hero = moveHero(id, RestingHero, FightingHero))
        hero->pos = pos;
}

void HeroRoster::Fight2Rest(int id) {
    if (HeroInfo* hero = moveHero(id, FightingHero, RestingHero))
        hero->pos = HeroInfo::notPlaced;
}

void HeroRoster::Fight2Pos(int id, int pos) {
    if (HeroInfo* hero = findBy(FightingHero, &HeroInfo::id, id))
        hero->pos = pos;
}

void HeroRoster::GotoFight(int id) {
    if (moveHero(id, RestingHero, FightingHero))
        sortStrongestFirst(FightingHero);
}

void HeroRoster::GotoRest(int id) {
    if (moveHero(id, FightingHero, RestingHero))
        sortStrongestFirst(RestingHero);
}

int HeroRoster::GetHeroIndexFromId(const std::vector<HeroInfo>& list, int id) {
    // The index counts from 0: in a list with the ids 7, 3, 9, hero 9 is at 2.
    const auto hero = std::ranges::find(list, id, &HeroInfo::id);
    return hero == list.end() ? -1 : static_cast<int>(hero - list.begin());
}

int HeroRoster::getRestHeroHp(int id) const {
    const HeroInfo* hero = findBy(RestingHero, &HeroInfo::id, id);
    return hero ? hero->hp : 0;
}

int HeroRoster::getRestHeroTL(int id) const {
    const HeroInfo* hero = findBy(RestingHero, &HeroInfo::id, id);
    return hero ? hero->tl : 0;
}

void HeroRoster::sortHeroes() {
    sortStrongestFirst(FightingHero);
    sortStrongestFirst(RestingHero);
}

} // namespace velbor
