#pragma once

#include "core/spreadsheet.h"
#include "core/value.h"

#include <map>

namespace velbor::sandbox {

struct Attributes {
    int life = 0;
    int attack = 0;
    int defence = 0;
    int hit = 0;
    int dodge = 0;
    int speed = 0;

    Attributes& operator+=(const Attributes& other);
};

struct ItemKind {
    int id = 0;
    QString name;
    QString description;
    int picture = 0;
    int category = 0;
    int sellPrice = 0;
    /// The level needed to use it; for a mine, its power.
    int level = 0;
};

struct EquipmentKind {
    struct Bonus {
        int Attributes::*attribute;
        int value;
        double step;
    };

    int id = 0;
    /// The troop kinds that may wear it; empty for all.
    std::vector<int> troops;
    /// The body position, 1 to 5.
    int slot = 0;
    int level = 0;
    std::vector<Bonus> bonuses;

    bool suits(int troop) const;
    Attributes bonusAt(int strengthening) const;
};

struct MilitaryRank {
    int id = 0;
    QString title;
    int merit = 0;
    int level = 0;
};

struct TroopKind {
    int id = 0;
    QString name;
    int picture = 0;
    QString category;
};

/// An equipment id is a base id, a multiple of 100, plus its strengthening level.
constexpr bool isEquipment(int itemId) {
    return itemId >= 20000 && itemId < 40000;
}
constexpr int strengtheningOf(int itemId) {
    return isEquipment(itemId) ? itemId % 100 : 0;
}
constexpr int baseIdOf(int itemId) {
    return itemId - strengtheningOf(itemId);
}
constexpr bool isMineMaterial(int itemId) {
    return itemId >= 13000 && itemId < 14000;
}
constexpr bool isMine(int itemId) {
    return itemId > 40000;
}

/// Reads one of the client's spreadsheets, such as "fightTeam"; a missing one has no rows.
Spreadsheet readSheet(const QString& name);

/// The tables that several features need, read from the client's own spreadsheets. A lookup gives null for an
/// unknown id, and takes a strengthened piece for its base.
struct Catalogue {
    Catalogue();

    const ItemKind* item(int id) const;
    const EquipmentKind* equipment(int id) const;
    const MilitaryRank* rank(int id) const;
    const TroopKind* troop(int id) const;

    /// "" for an unknown item.
    QString nameOf(int itemId) const;

    std::map<int, ItemKind> items;
    std::map<int, EquipmentKind> equipments;
    std::map<int, MilitaryRank> ranks;
    std::map<int, TroopKind> troops;
    /// The NPCs and tasks of world/main_tasks.json, which only a server knows.
    Value story;
};

} // namespace velbor::sandbox
