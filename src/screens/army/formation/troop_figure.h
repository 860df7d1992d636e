#pragma once

#include "shell/assets/game_sprite.h"

namespace velbor {

/// A troop kind's figure, standing on its origin. A stand-in shows until the model's file has arrived.
class TroopFigure final : public GameSprite {
public:
    explicit TroopFigure(int armyClass);

    /// Takes up the real model, if it still lacks it and the file is there by now.
    void changeHeroAni();

    const QString modelName;
    bool isDefault = true;
};

} // namespace velbor
