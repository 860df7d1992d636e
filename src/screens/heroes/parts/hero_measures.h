#pragma once

#include <QSizeF>

namespace velbor {

/// How many times as large the hero screens draw their layouts on the stage, across and down: the player's own hero
/// screen, and the one that shows another player's heroes. Both windows are drawn at their own size, so that a stage
/// pixel is one of theirs.
inline constexpr QSizeF ownHeroScale{1.5, 1.34};
inline constexpr QSizeF otherHeroScale{1.4, 1.4};

/// A size of a hero screen's layout as that screen draws it.
constexpr QSizeF drawnAt(QSizeF layout, QSizeF scale) {
    return {layout.width() * scale.width(), layout.height() * scale.height()};
}

/// The hero widgets' sizes in the layouts: a list entry, the experience bar and the cell of a piece.
inline constexpr QSizeF entryLayout{90, 50};
inline constexpr QSizeF expBarLayout{197, 11};
inline constexpr QSizeF cellLayout{44, 44};

} // namespace velbor
