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
    /// Where the numbers that can be seen stand on the stage.
    std::vector<QRectF> shownAreas() const;

    /// A number has moved, come or gone.
    Signal<> moved;

    // Skills, statuses and critical hits (BJ, baoji) have no sign of their own.
    void showSkillAni(int /*skillId*/) {}
    void showStatusAni(int /*sid*/) {}
    void showBJAni(int /*bj*/) {}

private:
    struct Queued {
        Clip* clip = nullptr;
        /// What its drawing covers, from its place.
        QSizeF drawn{};
    };
    struct Showing {
        Clip* clip = nullptr;
        QSizeF drawn{};
        int frames = 0;
    };

    Clip& enqueue(const char* clipName, QSizeF clipSize, QSizeF drawn);
    void raiseNext();
    void step();

    std::deque<Queued> queue;
    Showing rising;
    Showing lingering;
    Timer stepping{*this, Timer::eachFrame, [this] { step(); }};
};

} // namespace velbor
