#include "shell/assets/figure_parts.h"

#include <cmath>

namespace velbor {

QString toString(PlayerDirection direction) {
    switch (direction) {
    case PlayerDirection::LEFT:
        return "LEFT";
    case PlayerDirection::RIGHT:
        return "RIGHT";
    }
    return "Undefined Direction";
}

PlayerDirection facingToward(PlayerDirection current, double x, double tx) {
    if (x == tx)
        return current;
    return x < tx ? PlayerDirection::RIGHT : PlayerDirection::LEFT;
}

HpBar::HpBar() : Clip(builtinClip("AllHpMC")) {
    setTaps(Taps::none);
}

void HpBar::setValue(int hp, int maxHp) {
    // Whole pixels, so that all bars share a few baked pictures; the last point of life still shows.
    filled = maxHp > 0 ? std::clamp(std::ceil(full * hp / maxHp), 0.0, full) : 0;
    if (hpMask && filled > 0)
        hpMask->setStretch(filled / full, 1);
    if (hpMask)
        hpMask->setVisible(filled > 0);
}

} // namespace velbor
