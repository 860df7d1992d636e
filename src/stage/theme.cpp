#include "stage/theme.h"

#include <QFont>

#include <algorithm>

namespace velbor {

QFont TextStyle::font() const {
    QFont font{"WenQuanYi Micro Hei"};
    font.setPixelSize(std::max(size, 1));
    font.setBold(isBold);
    font.setUnderline(isUnderlined);
    // Laid out once and drawn at any scale, so neither hinted nor tuned to a screen's sub-pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace velbor
