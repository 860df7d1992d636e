#pragma once

#include "stage/clip.h"

namespace velbor {

/// The newbie guide's pointer: a swinging arrow (jiantou), and a frame (kuang) around what it points at.
class GuideArrow final : public Clip {
public:
    /// It starts without its frame.
    explicit GuideArrow(const Options& options);

    void setFrameWidth(int middleWidth);
    void showFrame(bool shown) { kuang.setVisible(shown); }
    void showPointer(bool shown) { jiantou.setVisible(shown); }
    /// Otherwise the arrow rests on its first frame.
    void setSwinging(bool swings);
    /// Shows it swinging, or hides it at rest.
    void setActive(bool active);

    QRectF area() const override { return Node::area(); }

private:
    Clip& kuang = *child("kuang");
    Clip& jiantou = *child("jiantou");
};

} // namespace velbor
