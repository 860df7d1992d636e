#pragma once

#include "shell/assets/game_sprite.h"

namespace velbor {

/// A mine that lies on the field. One whose clip could not be loaded shows only its shadow.
class BombInFieldEx : public GameSprite {
public:
    /// Takes its item id, and its column and row from 0.
    void initShow(int itemId, int cx, int cy);
    void updatePosition();

    int id = 0;
    QPoint cellpos;
};

} // namespace velbor
