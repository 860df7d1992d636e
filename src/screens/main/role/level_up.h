#pragma once

#include <QPointF>

namespace velbor {

class AnimationLayer;
class FunctionBar;
class FunctionUnlocking;
class NewbieGuide;
class RolePanel;

/// Shows that the role has reached the level in its data, and passes that on to all that depends on it.
struct LevelUpDisplay {
    /// For a level that came with its experience.
    void showUpgradeAni() const;
    /// For a level that was pushed by itself.
    void showBareLevel() const;

    RolePanel& rolePanel;
    FunctionBar& bar;
    FunctionUnlocking& unlocking;
    NewbieGuide& guide;
    AnimationLayer& animations;

private:
    /// The offsets are from the player's figure to the clip, and from the hero icon to the guide's arrow.
    void show(QPointF clipOffset, QPointF arrowOffset) const;
};

} // namespace velbor
