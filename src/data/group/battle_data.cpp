/*
 * Builds the table of battles 1 to 24 from numbered texts. Until init has run, getBattleName
 * answers "" for every id.
 */
#include "data/group/battle_data.h"

#include "core/text.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"BattleData"};
constexpr int battleCount = 24;

} // namespace

void BattleData::init() {
    for (int id = 1; id <= battleCount; ++id)
        GroupBattleData[id] = {id, text("BattleName" + str(id)), text("BattleDes" + str(id))};
}

// Uses find because operator[] would insert missing ids.
QString BattleData::getBattleName(int bid) const {
    const auto found = GroupBattleData.find(bid);
    return found == GroupBattleData.end() ? QString{} : found->second.name;
}

} // namespace velbor
