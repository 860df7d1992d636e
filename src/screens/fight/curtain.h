#pragma once

#include "core/timer.h"
#include "stage/node.h"

namespace velbor {

/// Saves painting the screens that lie wholly hidden under one that fills the stage. It makes them transparent rather
/// than invisible, so that they still count as showing.
class Curtain {
public:
    explicit Curtain(Node& cover) : cover(cover) {}
    /// A login may end during a fight, and the login screen outlives it.
    ~Curtain() { open(); }

    void close();
    void open();

private:
    void update();

    Node& cover;
    std::vector<Weak<Node>> covered;
    /// Any screen may be brought to the front meanwhile.
    Timer watching{cover, Timer::eachFrame, [this] { update(); }};
};

} // namespace velbor
