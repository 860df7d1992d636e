#pragma once

#include "core/markup.h"
#include "widgets/tips/caravan_goods.h"

// The texts of item tips, built from the tables.
namespace velbor {

class ArmyData;
struct ItemData;
struct ItemInfo;

/// A piece of equipment at the strengthening level that its id ends in; empty when a table lacks it.
Markup comboEquipTips(int id, const ItemData& items, const ArmyData& troops);
Markup comboBombTips(int id, int blastPower);
Markup comboGoodsTips(const ItemInfo& item, const CaravanGoods& goods);
/// Any other item.
Markup comboItemTips(const ItemInfo& item);

} // namespace velbor
