#pragma once

#include "core/clock.h"
#include "data/heroes/army_data.h"
#include "data/items/item_data.h"
#include "platform/files.h"
#include "shell/assets/game_pic_loader.h"

namespace velbor {

/// Loads what a login would of the shipped items and troops: their tables and their pictures.
inline void loadItemTables() {
    const auto sheet = [](const QString& name) {
        return *Spreadsheet::parse(*Files::get().read("cfg/" + name + ".xml"));
    };
    ItemData::get().processItemInfo(sheet("allItems"));
    ItemData::get().processStrInfo(sheet("itemStrengthen"));
    ArmyData::get().processArmyInfo(sheet("ArmyInfo"));
    GamePicLoader::get().loadPicRes();
    Clock::get().advance(0ms);
}

} // namespace velbor
