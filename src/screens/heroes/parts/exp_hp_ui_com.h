/*
 * Keeps the writing and the fill of the experience bar in step, setting both from one pair of
 * numbers or clearing both.
 */
#pragma once

#include "screens/heroes/parts/hero_texts.h"
#include "stage/controls/bar.h"

namespace velbor {

/// A hero's experience bar.
class ExpHpUICom final : public Bar {
public:
    using Bar::Bar;

    void setThisWidth(int currentWidth, int MaxWidth) {
        setText(heroText("experience") + outOf(currentWidth, MaxWidth));
        setValue(currentWidth, MaxWidth);
    }

    void initExpLong() {
        setText({});
        setValue(0);
    }
};

} // namespace velbor
