#pragma once

#include "shell/assets/game_sprite.h"

// The picture of an item or a head, at whatever size a layout needs.
namespace velbor {

/// Shows one picture of the picture files, scaled to its own size.
class Icon : public Node {
public:
    static constexpr QSizeF defaultSize{64, 64};

    Icon() { setSize(defaultSize); }

    void clear() { setSprite(nullptr, 1); }
    /// Null while it shows nothing.
    GameSprite* sprite() const { return shown.get(); }
    /// Replaces what it shows by a picture that is drawn `side` square.
    void setSprite(std::unique_ptr<GameSprite> picture, double side);

protected:
    void resized() override;

private:
    Weak<GameSprite> shown;
    double drawnSide = 1;
};

/// The bare picture of an item or a mine. For one with its frame and count, see `wupin`.
class ItemIcon : public Icon {
public:
    void showItem(int itemId);
};

/// The head of a role, a hero or an NPC.
class HeadIcon : public Icon {
public:
    /// Takes a head's number or a shape, whose last four digits are that number.
    void showHead(int shape);
    /// The big head of that number, or the big default head.
    void showBigHead(int pic);
};

} // namespace velbor
