#pragma once

#include "stage/clip.h"

// What the holders of a figure share: its facing and its HP bar.
namespace velbor {

/// Figures are drawn facing right.
enum class PlayerDirection { LEFT, RIGHT };

QString toString(PlayerDirection direction);

/// The facing of a figure at `x` that looks at `tx`; straight above or below, it keeps the one it has.
PlayerDirection facingToward(PlayerDirection current, double x, double tx);

class HpBar : public Clip {
public:
    HpBar();

    /// Never less than empty nor more than full; a maximum of 0 gives an empty bar.
    void setValue(int hp, int maxHp);
    double fillWidth() const { return filled; }
    double fullWidth() const { return full; }

private:
    Clip* hpMask = child("hpMask");
    double full = hpMask ? hpMask->area().width() : 0;
    double filled = full;
};

} // namespace velbor
