#include "widgets/rank_digits.h"

#include "core/text.h"
#include "stage/clip.h"

namespace velbor {

void RankDigits::showRank(int rank) {
    spell(rank > 0 ? str(rank) : QString{});
}

void RankDigits::spell(const QString& number) {
    shown = number;
    figures.removeChildren();
    // A rank of 10000 or more takes a place more on the right, of the same size, rather than losing its first digit.
    for (int index = 0; index < number.size(); ++index)
        figures
            .add<Clip>("digit" + str(index), {.at = {(index + 0.5) * slot, slot / 2}, .of = builtinClip("ranknumber")})
            .gotoAndStop(number[index].digitValue() + 1);
}

} // namespace velbor
