#pragma once

#include "stage/clip.h"

namespace velbor {

/// A hand that shows a drag over and over: it picks something up, glides, and lets go. Taps pass through it.
class dragMoveMovieClip final : public Node {
public:
    /// The frames of what the hand carries.
    enum Load { hero = 1, mine = 2 };

    dragMoveMovieClip() { setTaps(Taps::none); }

    /// A new component, with no hand yet, for its holder to adopt.
    static std::unique_ptr<dragMoveMovieClip> getInstance() { return std::make_unique<dragMoveMovieClip>(); }

    void createDragMC(QPointF startP, QPointF endP);
    void removeHandMC();

    Load MoveTarget = hero;

private:
    void glide();
    void startOver();

    QPointF start;
    QPointF end;
    Weak<Clip> hand;
};

} // namespace velbor
