#pragma once

#include "stage/clip.h"
#include "widgets/draw_rect.h"

namespace velbor {

/// How the newbie guide marks a control in a dialog: a blinking frame around it and a yellow arrow beside it, to its
/// right unless another control stands there.
/// Add it last, at the dialog's origin. It takes no taps.
class GuideMarks final : public Node {
public:
    GuideMarks() {
        setTaps(Taps::none);
        down.hide();
    }

    /// Marks a control, or moves on to another.
    void pointAt(const Node& control);
    /// Marks by a layout's own places, in the units of the dialog that holds it, whatever its scale: the frame there,
    /// and the arrow's origin at `arrowAt`, pointing down from above the frame.
    void placeAt(QPointF arrowAt, const QRectF& frameArea);
    /// Hides the frame; the arrow stays.
    void stopBlinking() { frame.stopMove(); }

private:
    /// The clip draws nothing of its own: it is as large as the pose of it that shows.
    class Arrow final : public Clip {
    public:
        using Clip::Clip;
        QRectF area() const override { return Node::area(); }
    };

    DrawRect& frame = add<DrawRect>("frame");
    Clip& arrow = add<Arrow>("arrow", Clip::Options{.of = builtinClip("YellowJianTouMC")});
    Clip& across = *arrow.child("across");
    Clip& down = *arrow.child("down");
};

} // namespace velbor
