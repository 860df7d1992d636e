#pragma once

#include "shell/assets/figure_parts.h"
#include "shell/assets/game_sprite.h"

namespace velbor {

/// The body of a unit: its figure, standing in a cell whose top left corner is the origin, and its HP bar.
class GamePlayerSprite : public GameSprite {
public:
    explicit GamePlayerSprite(const ClipClass& clipClass = {}) : GameSprite(clipClass) { mc.setPos(30, 50); }

    void initHp() { hpBar = &add<HpBar>("hp", {.at = hpBarPlace}); }
    void setHp(int value) {
        if (hpBar)
            hpBar->setValue(value, maxHp);
    }

    PlayerDirection direction() const { return mc.isMirrored() ? PlayerDirection::LEFT : PlayerDirection::RIGHT; }
    void face(PlayerDirection side) { mc.setMirrored(side == PlayerDirection::LEFT); }
    /// Turns towards an x of its parent.
    PlayerDirection changeToward(double tx) {
        face(facingToward(direction(), x(), tx));
        return direction();
    }

    int maxHp = 0;

protected:
    static constexpr QPointF hpBarPlace{15, -30};

    HpBar* hpBar = nullptr;
};

} // namespace velbor
