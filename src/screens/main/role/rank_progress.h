#pragma once

#include "screens/main/role/prompt_function.h"

namespace velbor {

class IGuide;

/// Follows the role's military rank (junxian), and offers the next one when merit and level have earned it.
class RankProgress {
public:
    RankProgress(promptFunction& card, IGuide& guide);

    /// Shows the promotion card if the next rank is within reach, and otherwise hides it.
    void shengjiJungong();
    void updateJunxian(int rank);
    /// Takes the promotion reply, {jx}, while the role card is not there to take it.
    void LevelUpPlayerJunXian(const Value& content);

private:
    /// The card was used: the hint at the role screen is no longer due.
    static void hidejunxian();

    promptFunction& card;
    IGuide& guide;
    int junxian;
};

} // namespace velbor
