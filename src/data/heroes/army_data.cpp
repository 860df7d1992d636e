/*
 * Loads the troop kinds from their sheet and answers lookups by id. An id may have several rows:
 * infoOf takes the first, getArmyClass the last.
 */
#include "data/heroes/army_data.h"

#include "data/records.h"

namespace velbor {

void ArmyData::processArmyInfo(const Spreadsheet& sheet) {
    AllArmyData = recordsOf(sheet, [](const Spreadsheet::Row& row) {
        return ArmyInfo{
            row.toInt(0), row.text(1), row.toInt(2), row.text(3), row.text(4), row.text(5), row.text(6), row.text(7)};
    });
}

QString ArmyData::getArmyClass(int id, const ClipExists& exists) const {
    const auto lowest = std::ranges::find(AllArmyData.rbegin(), AllArmyData.rend(), id, &ArmyInfo::id);
    // If the last row's model is empty or not loaded, earlier rows are not tried: kind 19 falls
    // back to default_hero, kind 20 to default_enemy.
    if (lowest != AllArmyData.rend() && !lowest->modelClass.isEmpty() && exists(lowest->modelClass))
        return lowest->modelClass;
    return isEnemyTroop(id) ? default_enemy : default_hero;
}

ArmyInfo ArmyData::infoOf(int id) const {
    const ArmyInfo* info = findBy(AllArmyData, &ArmyInfo::id, id);
    return info ? *info : ArmyInfo{};
}

} // namespace velbor
