/*
 * Ties the path of each configuration sheet to the member function that reads its rows. Nothing is
 * loaded or parsed here: the list holds callbacks, to be run with the rows of their sheet.
 */
#include "app/config_files.h"

#include "data/fight/fighting_data.h"
#include "data/heroes/army_data.h"
#include "data/items/item_data.h"
#include "data/map/map_data.h"
#include "data/role/role_data.h"
#include "data/tasks/extension_task_data.h"

namespace velbor {
namespace {

/// The data class is looked up when the sheet arrives, since every login has its own.
template <class Data, class Parser>
ConfigFile sheet(const QString& path, Parser parser) {
    // `parser` points to a member function, so it needs an object to be called on. The first
    // entry, for instance, comes down to `ExtensionTaskData::get().processTaskInfo(rows)`.
    return {path, [parser](const Spreadsheet& rows) { (Data::get().*parser)(rows); }};
}

} // namespace

// One data class may read several sheets, each with its own function: RoleData has five entries
// here and ItemData three.
std::vector<ConfigFile> configFiles() {
    return {
        sheet<ExtensionTaskData>("cfg/task.xml", &ExtensionTaskData::processTaskInfo),
        sheet<RoleData>("cfg/Achieve.xml", &RoleData::processAchieveInfo),
        sheet<RoleData>("cfg/playerRank.xml", &RoleData::processRankInfo),
        sheet<ItemData>("cfg/itemStrengthen.xml", &ItemData::processStrInfo),
        sheet<ItemData>("cfg/allItems.xml", &ItemData::processItemInfo),
        sheet<ItemData>("cfg/FactroyFormula.xml", &ItemData::processFormulaInfo),
        sheet<ArmyData>("cfg/ArmyInfo.xml", &ArmyData::processArmyInfo),
        sheet<RoleData>("cfg/npcTalk.xml", &RoleData::processNpcTalkInfo),
        sheet<RoleData>("cfg/seekRoad.xml", &RoleData::processSeekLoadInfo),
        sheet<RoleData>("cfg/HideNpc.xml", &RoleData::processHideNpcInfo),
        sheet<MapData>("cfg/areaMapConfig.xml", &MapData::getAllAreaMapBtn),
        sheet<FightingData>("cfg/fightTeam.xml", &FightingData::processFightTeamInfo),
    };
}

} // namespace velbor
