#pragma once

#include "core/lifetime.h"
#include "shell/assets/game_sprite.h"

namespace velbor {

/// Which page the help screen shows.
struct HelpData : PerLogin<HelpData> {
    /// From 1 to 14; 0 is none.
    int helpId = 0;

    void init() {}
    void setHelpId(int page) { helpId = page; }
    /// The current page's picture; null while there is none.
    std::unique_ptr<GameSprite> getHelpShow() const;
};

} // namespace velbor
