#pragma once

#include "stage/clip.h"
#include "widgets/draw_rect.h"

namespace velbor {

/// How the newbie guide marks a control in a dialog: a blinking frame around it and a yellow arrow beside it, to its
/// right unless another control stands there.
/// Add it last, at the dialog's origin. It takes no taps.
class GuideMarks final : public Node {
public:
    GuideMarks() { setTaps(Taps::none); }

    /// Marks a control, or moves on to another.
    void pointAt(const Node& control);
    /// Hides the frame; the arrow stays.
    void stopBlinking() { frame.stopMove(); }

private:
    DrawRect& frame = add<DrawRect>("frame");
    Clip& arrow = add<Clip>("arrow", {.of = builtinClip("YellowJianTouMC")});
};

} // namespace velbor
