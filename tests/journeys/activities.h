#pragma once

#include "tests/support/game.h"

namespace velbor {

/// Taps a button of the main screen's activity panel, after sliding the panel open if it must.
inline void openActivity(Game& game, const QString& button) {
    if (game.get("MainUI/_scaleCon0").y() < 0) {
        game.tap("MainUI/_scaleBtn");
        game.wait(1100ms);
    }
    game.tap("MainUI/" + button);
}

} // namespace velbor
