#include "shell/assets/all_person_head_manage.h"

#include "core/text.h"

#include <algorithm>

namespace velbor::AllPersonHeadManage {
namespace {

// Both ends of a range are included, so {2434, 2434} admits a single id.
constexpr std::pair<int, int> knownHeads[] = {{2101, 2103}, {2201, 2210}, {2301, 2320}, {2401, 2424}, {2434, 2434},
    {2445, 2446}, {2450, 2466}, {2601, 2634}, {2650, 2670}, {2680, 2682}, {2690, 2691}, {3501, 3831}, {3911, 3911}};

/// Each stands for itself and the next two.
constexpr int knownMines[] = {3900, 50000, 50010, 50020, 50030, 60000, 60010, 60020, 60030, 70000, 70010, 70020, 70030};

bool isSuffix(const QString& lastLabel) {
    return lastLabel == "s" || lastLabel == "_1";
}

} // namespace

QString getPhotoName(int id, const QString& lastLabel) {
    const bool isKnown =
        std::ranges::any_of(knownHeads, [id](auto ids) { return id >= ids.first && id <= ids.second; });
    if (isKnown && isSuffix(lastLabel))
        return str(id) + lastLabel;
    // A known id with an unknown suffix ends here too, and gets "2314s".
    return lastLabel == "_1" ? "2680_1" : "2314s";
}

QString getDiLeiImgName(int id, const QString& lastLabel) {
    // For the entry 3900 this accepts 3900, 3901 and 3902, but not 3903.
    const bool isKnown = std::ranges::any_of(knownMines, [id](int first) { return id >= first && id <= first + 2; });
    return isKnown && isSuffix(lastLabel) ? str(id) + lastLabel : "70030_2";
}

} // namespace velbor::AllPersonHeadManage
