#pragma once

#include "core/lifetime.h"
#include "core/spreadsheet.h"
#include "data/items/item_id.h"

#include <QString>

#include <array>
#include <vector>

namespace velbor {

/// A row of cfg/allItems.xml.
struct ItemInfo {
    int id = 0;
    QString name{};
    QString des{};
    int picid = 0;
    /// The category, 1 to 5; `ItemData::ItemTypeName` names it.
    int type = 0;
    int sellPrice = 0;
    /// The level needed to use it; for a mine, its explosion power.
    int needLvl = 0;
};

/// What an equipment adds to one attribute.
struct AttributeBonus {
    /// "生命", "速度", "攻击", "防御", "命中" or "闪避"; "" for an unused place.
    QString attr{};
    int value = 0;
    double step = 0;

    double atLevel(int strengthening) const { return value + step * strengthening; }
};

/// A row of cfg/itemStrengthen.xml.
struct StrengthenInfo {
    int id = 0;
    /// The troop ids that may wear it; a single 0 stands for all.
    std::vector<int> needArmy{};
    /// 1 to 5; `ItemData::EquipBodyName` names it.
    int bodyPos = 0;
    /// Not what it sells for: that is `ItemData::getEquitmentPrice`.
    int sellPrice = 0;
    int needLvl = 0;
    std::array<AttributeBonus, 5> bonuses{};

    bool fitsEveryTroop() const { return needArmy.size() == 1 && needArmy.front() == 0; }
    bool fitsTroop(int troopId) const;
};

/// A row of cfg/FactroyFormula.xml: what refining one unit of `targetId` consumes.
struct ItemFormula {
    int targetId = 0;
    int needId = 0;
    int count = 0;
    /// In copper.
    int money = 0;
};

/// What the sheets say about items. A lookup takes the upper row, and gives null, "" or 0 when there is none.
struct ItemData : PerLogin<ItemData> {
    static constexpr int unknownItemPic = 19000;

    std::vector<ItemInfo> allItemsInfo;
    std::vector<StrengthenInfo> allStrInfo;
    std::vector<ItemFormula> itemFormulas;

    void processItemInfo(const Spreadsheet& sheet);
    void processStrInfo(const Spreadsheet& sheet);
    void processFormulaInfo(const Spreadsheet& sheet);

    // These take any id, a strengthened equipment's too.
    const ItemInfo* getItemInfo(int id) const;
    /// `unknownItemPic` when the sheet lacks the item.
    int getItemPic(int id) const;
    /// The sheet's price column.
    int getItemPrice(int id) const;
    /// What the item sells for: equipment by its strengthening level, anything else by the sheet.
    int sellingPrice(int id) const;

    // These take an id exactly as the sheets list it.
    QString getItemDes(int id) const;
    /// The item's name.
    QString getItemPicName(int id) const;
    const StrengthenInfo* getStrInfo(int baseId) const;
    int getEquitmentPrice(int baseId, int level) const;
    const ItemFormula* getItemFormula(int targetId, int needId) const;

    int getItemId(const QString& name) const;
    int getItemPicId(const QString& name) const;

    /// The names of category and body position 1 to 5; "" for any other number.
    static QString ItemTypeName(int type);
    static QString EquipBodyName(int bodyPos);
};

} // namespace velbor
