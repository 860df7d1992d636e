/*
 * Fills three tables from the sheets and looks items, strengthening data and formulas up in them.
 * Each process method replaces its table as a whole, so a pointer from a lookup must not be kept
 * across a reload. Until a table is filled, its lookups find nothing and give their fallback
 * values.
 */
#include "data/items/item_data.h"

#include "data/records.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

using Row = Spreadsheet::Row;

StrengthenInfo strengtheningOf(const Row& row) {
    StrengthenInfo info{row.toInt(0), recordsOf(row.list(1), toInt), row.toInt(2), row.toInt(3), row.toInt(4)};
    // The five bonuses follow the fixed fields in groups of three columns: name, value and step.
    // They start at columns 5, 8, 11, 14 and 17.
    for (int column = 5; AttributeBonus & bonus : info.bonuses) {
        bonus = {row.text(column), row.toInt(column + 1), row.toReal(column + 2)};
        column += 3;
    }
    return info;
}

// Keeps the null check in one place: a failed search yields `absent`, which is a blank value
// unless the caller names another.
template <class T>
T fieldOf(const ItemInfo* item, T ItemInfo::*field, const T& absent = {}) {
    return item ? item->*field : absent;
}

QString nameOneToFive(const char* keyPrefix, int number) {
    // The range check comes first, so other numbers are not looked up; type 3 reads the key
    // "DataItemType3".
    return number >= 1 && number <= 5 ? Bundle{"data"}(keyPrefix + str(number)) : QString{};
}

} // namespace

bool StrengthenInfo::fitsTroop(int troopId) const {
    // An empty list fits no troop, and a 0 beside other ids is compared like any id instead of
    // standing for all.
    return fitsEveryTroop() || std::ranges::count(needArmy, troopId) > 0;
}

void ItemData::processItemInfo(const Spreadsheet& sheet) {
    allItemsInfo = recordsOf(sheet, [](const Row& row) {
        return ItemInfo{row.toInt(0), row.text(1), row.text(2), row.toInt(3), row.toInt(4), row.toInt(5), row.toInt(6)};
    });
}

void ItemData::processStrInfo(const Spreadsheet& sheet) {
    allStrInfo = recordsOf(sheet, strengtheningOf);
}

void ItemData::processFormulaInfo(const Spreadsheet& sheet) {
    itemFormulas = recordsOf(sheet, [](const Row& row) {
        return ItemFormula{row.toInt(0), row.toInt(1), row.toInt(2), row.toInt(3)};
    });
}

const ItemInfo* ItemData::getItemInfo(int id) const {
    // Strips the strengthening level, since the sheet lists base ids: 20105 is searched as 20100.
    return findBy(allItemsInfo, &ItemInfo::id, ItemId::baseOf(id));
}

int ItemData::getItemPic(int id) const {
    return fieldOf(getItemInfo(id), &ItemInfo::picid, unknownItemPic);
}

int ItemData::getItemPrice(int id) const {
    return fieldOf(getItemInfo(id), &ItemInfo::sellPrice);
}

int ItemData::sellingPrice(int id) const {
    return ItemId::isEquipment(id) ? getEquitmentPrice(ItemId::baseOf(id), ItemId::levelOf(id)) : getItemPrice(id);
}

QString ItemData::getItemDes(int id) const {
    // Searches the id as given, so for a strengthened 20105 the caller has to pass 20100.
    return fieldOf(findBy(allItemsInfo, &ItemInfo::id, id), &ItemInfo::des);
}

QString ItemData::getItemPicName(int id) const {
    return fieldOf(findBy(allItemsInfo, &ItemInfo::id, id), &ItemInfo::name);
}

const StrengthenInfo* ItemData::getStrInfo(int baseId) const {
    return findBy(allStrInfo, &StrengthenInfo::id, baseId);
}

int ItemData::getEquitmentPrice(int baseId, int level) const {
    // Without this check an unknown equipment would still get the formula's base amount of 800.
    if (!getStrInfo(baseId))
        return 0;
    // Counting from 1 gives level 0 a worth as well: 0.13 + 1 + 3 + 17 = 21.13. That makes 821 for
    // base ids from 20000 to 29999, and 863 with factor 3.
    const double n = level + 1.0;
    const double worth = 0.13 * n * n * n * n + n * n * n + 3 * n * n + 17 * n;
    const int factor = baseId >= 20000 && baseId < 30000 ? 1 : 3;
    return truncated(800 + factor * worth);
}

const ItemFormula* ItemData::getItemFormula(int targetId, int needId) const {
    // Both ids form the key, so one target can have a row for each material.
    const auto ids = [](const ItemFormula& formula) { return std::pair{formula.targetId, formula.needId}; };
    return findBy(itemFormulas, ids, std::pair{targetId, needId});
}

int ItemData::getItemId(const QString& name) const {
    return fieldOf(findBy(allItemsInfo, &ItemInfo::name, name), &ItemInfo::id);
}

int ItemData::getItemPicId(const QString& name) const {
    return fieldOf(findBy(allItemsInfo, &ItemInfo::name, name), &ItemInfo::picid);
}

QString ItemData::ItemTypeName(int type) {
    return nameOneToFive("DataItemType", type);
}

QString ItemData::EquipBodyName(int bodyPos) {
    return nameOneToFive("DataEquip", bodyPos);
}

} // namespace velbor
