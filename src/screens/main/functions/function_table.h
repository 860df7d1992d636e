#pragma once

#include <array>
#include <optional>
#include <ranges>

// Which function opens at which role level, and where its icon stands.
namespace velbor {

enum class GameFunction {
    // The function bar's icons, numbered as `_tubiao` is.
    heroes,
    achievements,
    formation,
    bag,
    workshop,
    training,
    strengthening,
    armyGroup,
    caravan,
    mail,
    mall,
    // The activity panel's buttons.
    dailyActivity,
    loginGift,
    dailyTasks,
    arena,
    ranking,
    heroCopies,
};

inline constexpr int functionIconCount = static_cast<int>(GameFunction::mall) + 1;

struct FunctionUnlock {
    GameFunction function;
    int level;

    bool isOnBar() const { return function <= GameFunction::mall; }
};

/// In the order in which they open, which is also that of the icons that move up as others appear.
inline constexpr auto functionUnlocks = std::to_array<FunctionUnlock>({
    {GameFunction::heroes, 0},
    {GameFunction::bag, 0},
    {GameFunction::mail, 0},
    {GameFunction::mall, 0},
    {GameFunction::strengthening, 3},
    {GameFunction::achievements, 4},
    {GameFunction::formation, 5},
    {GameFunction::workshop, 7},
    {GameFunction::dailyActivity, 8},
    {GameFunction::loginGift, 9},
    {GameFunction::armyGroup, 10},
    {GameFunction::training, 11},
    {GameFunction::caravan, 12},
    {GameFunction::dailyTasks, 15},
    {GameFunction::arena, 17},
    {GameFunction::ranking, 18},
    {GameFunction::heroCopies, 19},
});

/// The last function that opens on the way from one level up to another, if any does.
std::optional<FunctionUnlock> lastUnlockBetween(int formerLevel, int level);

/// Where an icon of the bar stands at a role level; nothing while it is locked.
std::optional<double> iconX(GameFunction icon, int level);

} // namespace velbor
