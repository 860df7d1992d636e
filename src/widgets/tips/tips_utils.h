#pragma once

#include "core/markup.h"

#include <QMap>

/// The words that tips are made of.
namespace velbor::TipsUtils {

/// Names by code; a code without one reads as "".
using Vocabulary = QMap<int, QString>;

extern const Vocabulary ItemType;
/// The places where a role and a hero wear equipment.
extern const Vocabulary ItemPlayerType;
extern const Vocabulary ItemHeroType;
/// The parts of mines by item id, and the workshop's skills by skill id.
extern const Vocabulary BombComposition;
extern const Vocabulary BombSkill;

constexpr bool isBomb(int id) {
    return id >= 50000 && id < 90000;
}

/// A mine's first three digits are its material and blast range, its element and blast effect, and its tier.
QString getBombSimpleName(int id);
/// The same name in the colour of its tier.
Markup getBombName(int id);
/// The lines on its blast, and an empty one.
Markup getBombAttri(int id);

/// The label "DataTips<number>".
QString tipLabel(int number);
/// In the colour of descriptions and effects.
Markup lightBlue(const Markup& text);

} // namespace velbor::TipsUtils
