#include "widgets/rank_digits.h"

#include "core/text.h"
#include "stage/clip.h"

namespace velbor {

void RankDigits::showRank(int rank) {
    spell(rank > 0 ? str(rank) : QString{});
}

void RankDigits::spell(const QString& number) {
    constexpr double slotCount = 4;

    shown = number;
    figures.removeChildren();
    for (int index = 0; index < number.size(); ++index)
        figures
            .add<Clip>("digit" + str(index), {.at = {(index + 0.5) * slot, slot / 2}, .of = builtinClip("ranknumber")})
            .gotoAndStop(number[index].digitValue() + 1);
    // A longer number is set smaller, to take no more room.
    figures.setScale(slotCount / std::max<double>(slotCount, number.size()));
}

} // namespace velbor
