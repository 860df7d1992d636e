#pragma once

#include "stage/clip.h"

#include <deque>

namespace velbor {

/// Lets a unit's changes of HP and its misses rise over it, one after another.
class HeadAniContainer : public Node {
public:
    HeadAniContainer();

    /// Stands centred on the bottom edge of its unit's cell, with nothing queued; the arguments change nothing.
    void initPos(double ix, double iy);

    void showHpAni(int hp);
    void showMissAni();
    /// Sets the queue going, unless it is already.
    void startShowMotion();
    /// Takes away whatever shows or waits.
    void destroy();
    // Skills, statuses and critical hits (BJ, baoji) have no sign of their own.
    void showSkillAni(int /*skillId*/) {}
    void showStatusAni(int /*sid*/) {}
    void showBJAni(int /*bj*/) {}

private:
    struct Showing {
        Clip* clip = nullptr;
        int frames = 0;
    };

    Clip& enqueue(const char* clipName, QSizeF clipSize);
    void raiseNext();
    void step();

    std::deque<Clip*> queue;
    Showing rising;
    Showing lingering;
    Timer stepping{*this, Timer::eachFrame, [this] { step(); }};
};

} // namespace velbor
