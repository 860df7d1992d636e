/*
 * Maps grades, items, cities and hero copies to the colours, names and rewards that screens show.
 * The colour functions all go through gradeColour, whose clamp keeps the index inside the table.
 */
#include "data/game_const_data.h"

#include "core/text.h"
#include "data/items/item_id.h"
#include "shell/bundle.h"

#include <algorithm>

namespace velbor::GameConstData {
namespace {

constexpr Bundle text{"utils"};
// The position forms the text key, so order matters: id 8 is at index 3 and reads UtilCity3.
constexpr std::array cities{4, 5, 6, 8, 9, 10, 12, 13, 14};
constexpr std::array copyRewards{17030, 17040, 17031, 17041, 17032, 17042, 17033, 17043};

bool isCopy(int copy) {
    return copy >= 1 && copy <= std::ssize(copyRewards);
}

} // namespace

std::uint32_t gradeColour(int index) {
    return PJColorEx[std::clamp<int>(index, 0, PJColorEx.size() - 1)];
}

QString PinJieColorList(int index) {
    return QString{"#%1"}.arg(gradeColour(index), 6, 16, QChar{'0'});
}

std::uint32_t heroColour(int grade) {
    return gradeColour(std::max(grade, 1) - 1);
}

std::uint32_t itemColour(int itemId) {
    // An equipment id ending in 345 yields 3, yellow; another id ending so yields 5, purple.
    // Digits 7 to 9 clamp to orange.
    return gradeColour((ItemId::isEquipment(itemId) ? itemId / 100 : itemId) % 10);
}

QString cityId(int id) {
    const auto city = std::ranges::find(cities, id);
    return city == cities.end() ? QString{} : text("UtilCity" + str(city - cities.begin()));
}

QString HeroCopyName(int copy) {
    return isCopy(copy) ? text("UtilCopy" + str(copy - 1)) : QString{};
}

int HeroCopyItem(int copy) {
    return isCopy(copy) ? copyRewards[copy - 1] : 0;
}

} // namespace velbor::GameConstData
