#include "screens/main/guide/guide_arrow.h"

namespace velbor {
namespace {

// As the frame's pieces are drawn.
constexpr double leftPieceWidth = 30;
constexpr double middlePieceWidth = 100;

} // namespace

GuideArrow::GuideArrow(const Options& options) : Clip(builtinClip("XinShouPromptMC")) {
    place(options);
    setTaps(Taps::none);
    showFrame(false);
}

void GuideArrow::setFrameWidth(int middleWidth) {
    kuang.child("middle")->setStretch(middleWidth / middlePieceWidth, 1);
    kuang.child("right")->setX(leftPieceWidth + middleWidth - 1);
}

void GuideArrow::setSwinging(bool swings) {
    if (swings)
        jiantou.play();
    else
        jiantou.gotoAndStop(1);
}

void GuideArrow::setActive(bool active) {
    setVisible(active);
    setSwinging(active);
}

} // namespace velbor
