#pragma once

#include "stage/label.h"
#include "stage/picture.h"
#include "stage/shapes.h"
#include "widgets/tips/tip_box.h"

namespace velbor {

/// The tip of an item, as wide as its text. Near the foot of the stage it slides up.
class Test final : public ITips {
public:
    Test();

    void setPosition(QPointF pos) override;
    void updateShow(const TipContent& param) override;

private:
    Picture& ground;
    Label& text;
};

/// A bare text on a dark ground. Near the foot of the stage it jumps above the pointer.
class ItemTips final : public ITips {
public:
    ItemTips();

    void setPosition(QPointF pos) override;
    void updateShow(const TipContent& param) override;

private:
    Box& ground;
    Label& text;
};

/// The tip for a caller's own text, of a fixed width. Near the foot of the stage it jumps above the pointer.
class CommonClient final : public ITips {
public:
    CommonClient();

    void setPosition(QPointF pos) override;
    void updateShow(const TipContent& param) override;

private:
    Picture& ground;
    Label& text;
};

} // namespace velbor
