#pragma once

#include "data/heroes/hero_data.h"
#include "screens/heroes/parts/hero_replies.h"

namespace velbor {

struct AttributeChange {
    QString name{};
    /// A loss may be written with or without its sign.
    int value = 0;
    bool isLoss = false;

    bool operator==(const AttributeChange&) const = default;
};

/// The fields of `HeroData` that hold the shown hero's attributes, in the order of `HeroParticulars::attributes`.
std::array<HeroData::Attribute*, heroAttributeCount> shownAttributes();

/// Changes the shown hero's attributes as one piece comes off and another goes on, and gives the lines that tell of
/// it. Either id may be 0.
std::vector<AttributeChange> exchangePiece(int takenOff, int putOn);

} // namespace velbor
