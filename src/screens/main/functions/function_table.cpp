/*
 * Answers from the unlock table which function a rise in level opens last and where each icon of
 * the bar stands. Both searches walk the table backwards and so rely on its order by level.
 */
#include "screens/main/functions/function_table.h"

#include <algorithm>

namespace velbor {
namespace {

// Nine slots for the nine bar icons other than mail and mall; one more such icon would need
// another slot, or iconX would read past the end.
constexpr std::array slotsFromTheRight{969, 889, 809, 729, 649, 568, 480, 391, 302};
constexpr double mailX = 1049;
constexpr double mallX = 1129;

} // namespace

std::optional<FunctionUnlock> lastUnlockBetween(int formerLevel, int level) {
    // The former level is excluded and the new one included: from 4 to 7 both formation and
    // workshop open, and workshop is returned. An unchanged or falling level gives nothing.
    for (const FunctionUnlock& unlock : functionUnlocks | std::views::reverse)
        if (formerLevel < unlock.level && unlock.level <= level)
            return unlock;
    return std::nullopt;
}

std::optional<double> iconX(GameFunction icon, int level) {
    if (icon == GameFunction::mail || icon == GameFunction::mall)
        return icon == GameFunction::mail ? mailX : mallX;
    // The newest icon takes the rightmost slot.
    auto slot = slotsFromTheRight.begin();
    for (const FunctionUnlock& unlock : functionUnlocks | std::views::reverse) {
        // Mail, mall and the activity panel's buttons use up no slot. At level 5 this gives
        // formation 969, achievements 889, strengthening 809, bag 729 and heroes 649. A negative
        // level counts as 0.
        if (unlock.function >= GameFunction::mail || unlock.level > std::max(level, 0))
            continue;
        if (unlock.function == icon)
            return *slot;
        ++slot;
    }
    return std::nullopt;
}

} // namespace velbor
