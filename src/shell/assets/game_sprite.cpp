#include "shell/assets/game_sprite.h"

namespace velbor {

bool GameSprite::goTo(const QString& label, bool (Clip::*jump)(const QString&)) {
    if (!hasAnimation(label))
        return false;
    // Noted first: the frame's actions may have a listener change the label again.
    currLabel = label;
    return (mc.*jump)(label);
}

void GameSprite::destroy() {
    mc.setClass({});
    remove();
}

} // namespace velbor
