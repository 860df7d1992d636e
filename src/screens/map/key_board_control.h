#pragma once

#include <QPoint>

#include <array>

namespace velbor {

class OneMoveClass;
class OpenNewMapUICom;

/// Plays by keys: letters open the screens, and on the home base the arrows walk and space greets an NPC. A phone has
/// no keys, so nothing attaches it: that would take `Stage::keyPressed`, `keyReleased` and a step on every frame.
class KeyBoardControl {
public:
    static constexpr int moveSpeed = 9;

    explicit KeyBoardControl(OpenNewMapUICom& map) : map(map) {}

    /// Where the keys would be attached.
    void initKeyBoard() {}
    /// Takes a Qt::Key going down or up.
    void onKey(int key, bool isDown);
    /// What the held keys ask for, in pixels a step on each axis.
    int lastSpeedX() const { return (keyUnit[right] - keyUnit[left]) * moveSpeed; }
    int lastSpeedY() const { return (keyUnit[down] - keyUnit[up]) * moveSpeed; }
    /// One step of walking.
    void startKeyControlMove(QPoint speed);
    /// Forgets the held keys, and lets the figure stand.
    void stopKeyEvent();

private:
    enum Direction { left, up, right, down };

    void steer(int key, bool isDown);
    void step(QPoint speed);
    /// The figure meets the exit's marker and stands within 30 pixels of its place on both axes.
    bool isAtExit(const OneMoveClass& figure) const;
    void clear();

    OpenNewMapUICom& map;
    std::array<bool, 4> keyUnit{};
    bool isMove = false;
};

} // namespace velbor
