/*
 * Shows the guide's arrow as one of four pointers, chosen by ownSide, and stretches a frame around
 * an area. Showing, swinging and turning all go through pointer(), so they act on the pointer of
 * the current side.
 */
#include "screens/main/guide/guide_arrow.h"

namespace velbor {
namespace {

// As the frame's pieces are drawn: the ink of its sides, 4.4 wide, ends 3.2 in from its left end and 2.2 + 1 in from
// its right end, and that of its top and bottom 16.3 above and below its middle.
constexpr double leftPieceWidth = 30;
constexpr double middlePieceWidth = 100;
constexpr double innerLeft = 3.2;
// With a middle 0 wide, the inner right edge lies 30 + 26.8 - 1 = 55.8 from the frame's left end,
// and it moves on with the middle's width.
constexpr double innerRightFromMiddle = leftPieceWidth + 26.8 - 1;
constexpr double innerHalfHeight = 16.3;

/// What each pointer covers around its tip as drawn, its swing included.
constexpr QRectF fromLeftReach{-104, -21, 104, 42};
constexpr QRectF fromRightReach{0, -21, 104, 42};
constexpr QRectF fromAboveReach{-34, -86, 68, 86};
constexpr QRectF fromBelowReach{-34, 0, 68, 86};

} // namespace

GuideArrow::GuideArrow(const Options& options) : Clip(GuidePrompt::promptClip()) {
    place(options);
    setTaps(Taps::none);
    showFrame(false);
}

Clip& GuideArrow::turned(const QString& name) {
    // Takes its place from jiantou, which therefore has to exist first.
    auto& pointer = add<Clip>(name, {.at = jiantou.pos(), .of = GuidePrompt::turnedPointer(name), .visible = false});
    pointer.gotoAndStop(1);
    return pointer;
}

void GuideArrow::setFrameWidth(int middleWidth) {
    // Undoes the place and height that frameAround may have left.
    kuang.setPos(framePlace);
    kuang.setStretch(1, 1);
    stretchFrame(middleWidth);
}

void GuideArrow::frameAround(const QRectF& onStage) {
    const QRectF inner = mapRectFromScene(onStage);
    // An area 200 wide needs a middle of 200 - 55.8 + 3.2 = 147.4. Below 52.6 the middle stays at
    // 0 and the frame is wider than the area.
    const double middleWidth = std::max(0.0, inner.width() - innerRightFromMiddle + innerLeft);
    kuang.setPos(inner.left() - innerLeft, inner.center().y());
    kuang.setStretch(1, inner.height() / (2 * innerHalfHeight));
    stretchFrame(middleWidth);
}

void GuideArrow::stretchFrame(double middleWidth) {
    kuang.child("middle")->setStretch(middleWidth / middlePieceWidth, 1);
    // The right piece overlaps the middle by 1, which innerRightFromMiddle allows for.
    kuang.child("right")->setX(leftPieceWidth + middleWidth - 1);
}

void GuideArrow::showPointer(bool shown) {
    for (Clip* each : {&jiantou, &fromRight, &fromAbove, &fromBelow})
        each->setVisible(shown && each == &pointer());
}

void GuideArrow::setSwinging(bool swings) {
    if (swings)
        pointer().play();
    else
        pointer().gotoAndStop(1);
}

void GuideArrow::setActive(bool active) {
    setVisible(active);
    setSwinging(active);
}

void GuideArrow::pointFrom(Side side) {
    if (side == ownSide)
        return;
    // Both states are read, and the old pointer stopped, before ownSide changes, because pointer()
    // returns the new one from then on.
    const bool shown = pointer().isShown();
    const bool swings = pointer().isPlaying();
    pointer().gotoAndStop(1);
    ownSide = side;
    showPointer(shown);
    setSwinging(swings);
}

Clip& GuideArrow::pointer() const {
    switch (ownSide) {
    case Side::left:
        return jiantou;
    case Side::right:
        return fromRight;
    case Side::above:
        return fromAbove;
    case Side::below:
        break;
    }
    return fromBelow;
}

QPointF GuideArrow::direction() const {
    switch (ownSide) {
    case Side::left:
        return {1, 0};
    case Side::right:
        return {-1, 0};
    case Side::above:
        return {0, 1};
    case Side::below:
        break;
    }
    return {0, -1};
}

QRectF GuideArrow::reachOnStage(Side side, QPointF tip, double length) const {
    // Indexed by the value of Side, so the order here has to follow the enum's.
    constexpr std::array reaches{fromLeftReach, fromRightReach, fromAboveReach, fromBelowReach};
    const QRectF& drawn = reaches[static_cast<int>(side)];
    // Taken from the vertical scale alone, so it presumes an even scale without rotation. At scale
    // 1.5 and length 0.8 the factor is 1.2, and 104 by 42 becomes 124.8 by 50.4.
    const double scale = sceneTransform().m22() * length;
    return {tip + drawn.topLeft() * scale, drawn.size() * scale};
}

void GuideArrow::setLength(double share) {
    ownLength = share;
    // Each pointer has its tip on its origin, so the tip stays where it is.
    for (Clip* each : {&jiantou, &fromRight, &fromAbove, &fromBelow})
        each->QGraphicsItem::setScale(share);
}

void GuideArrow::moveTipTo(QPointF tip) {
    // The difference of two mapped points leaves out the parent's own offset but keeps its scale:
    // under a parent drawn at 2 times, a tip 10 further right on the stage moves the position by
    // 5.
    setPos(pos() + (parentItem() ? parentItem()->mapFromScene(tip) - parentItem()->mapFromScene(tipOnStage())
                                 : tip - tipOnStage()));
}

} // namespace velbor
