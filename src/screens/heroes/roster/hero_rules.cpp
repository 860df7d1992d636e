/*
 * Holds the rules on wearing equipment and on the price of hero places, worked out from the digits
 * of item ids and from fixed tables. Clothing is judged by level alone, weapons by troop and then
 * level.
 */
#include "screens/heroes/roster/hero_rules.h"

#include "screens/heroes/parts/hero_texts.h"

#include <algorithm>
#include <vector>

namespace velbor {
namespace {

constexpr int firstClothing = 20000;
constexpr int firstWeapon = 30000;
constexpr int lastWeapon = 33999;

// This range also keeps the index in `wields` between 0 and 3.
bool isRuled(int itemId) {
    return itemId >= firstClothing && itemId <= lastWeapon;
}

/// Each thousand of weapon ids is one kind of weapon.
bool wields(int troop, int weaponId) {
    static const std::vector<int> masterIdList[] = {{1, 2, 7, 8, 20, 22, 23, 25, 28, 29, 33, 34, 40, 43, 44},
        {3, 4, 7, 8, 21, 22, 23, 27, 28, 30, 33, 36, 42, 44}, {9, 10, 24, 31, 37, 39, 41}, {5, 6, 26, 32, 35, 38, 45}};
    // Weapon 32150 gives index 2, so troops 9, 10, 24, 31, 37, 39 and 41 may wield it.
    return std::ranges::count(masterIdList[(weaponId - firstWeapon) / 1000], troop) > 0;
}

int requiredLevel(int itemId) {
    constexpr int byGrade[10] = {1, 20, 40, 60};
    // The hundreds digit is the grade: 31200 has grade 2 and needs level 40. Grades 4 to 9 hold 0
    // and so set no level.
    return byGrade[itemId / 100 % 10];
}

int freePlaces(int rank) {
    constexpr int ranksThatGiveOne[] = {1, 5, 8, 11, 21, 26, 31, 36};
    return static_cast<int>(std::ranges::count_if(ranksThatGiveOne, [rank](int from) { return rank >= from; }));
}

} // namespace

QString HeroGetUseArmClass::isUseArmString(int itemId, int troop, int heroLevel) {
    // No reason is given for an id outside the range, yet `isUseArm` still says no to it.
    if (!isRuled(itemId))
        return {};
    if (itemId >= firstWeapon && !wields(troop, itemId))
        return heroText("wrongTroop");
    return heroLevel < requiredLevel(itemId) ? heroText("levelTooLow") : QString{};
}

bool HeroGetUseArmClass::isUseArm(int itemId, int troop, int heroLevel) {
    return isRuled(itemId) && isUseArmString(itemId, troop, heroLevel).isEmpty();
}

int heroPlacePrice(int places, int rank) {
    constexpr double step = 30;
    // At rank 10 three places are free, so a player with 6 pays 30 * (6 - 1 - 3) = 60. The price
    // never falls below 30.
    return truncated(step * std::max(1.0, places - 1.0 - freePlaces(rank)));
}

} // namespace velbor
