#pragma once

#include "core/spreadsheet.h"
#include "core/text.h"
#include "platform/files.h"
#include "tests/support/testing.h"

#include <map>

/// The spreadsheets as they ship, for the tests that hold them against each other.
namespace velbor::shipped {

using Row = Spreadsheet::Row;
using RowsById = std::map<int, Row>;

constexpr int baseMap = 2;
constexpr int exitSpot = 99;

inline std::vector<Row> rows(const QString& name) {
    const auto sheet = Spreadsheet::parse(Files::get().read("cfg/" + name + ".xml").value_or(QByteArray{}));
    if (!sheet || sheet->size() == 0) {
        ADD_FAILURE() << name << " is missing, malformed or empty";
        return {};
    }
    const bool hasTitles = name == "allItems" || name == "areaMapConfig";
    return {sheet->begin() + hasTitles, sheet->end()};
}

inline RowsById byId(const QString& name, int idColumn = 0) {
    RowsById result;
    for (const auto& row : rows(name))
        EXPECT_TRUE(result.emplace(row.toInt(idColumn), row).second) << name << " repeats " << row.text(idColumn);
    return result;
}

inline std::vector<int> numbers(const Row& row, int column) {
    std::vector<int> result;
    for (const auto& text : row.list(column))
        result.push_back(toInt(text));
    return result;
}

constexpr int npcId(int map, int spot) {
    return map * 100 + spot;
}

/// The NPCs that a cell of map and spot pairs names.
inline std::vector<int> npcsAt(const Row& row, int column) {
    const auto places = numbers(row, column);
    EXPECT_EQ(places.size() % 2, 0u) << row.text(column);
    std::vector<int> result;
    for (std::size_t i = 0; i + 1 < places.size(); i += 2)
        result.push_back(npcId(places[i], places[i + 1]));
    return result;
}

/// The rows of areaMapConfig, exits aside, by NPC id.
inline RowsById areaNpcs() {
    constexpr int firstArea = 3;
    RowsById result;
    for (const auto& row : rows("areaMapConfig")) {
        const int id = npcId(firstArea + toInt(row.text(0).remove("citybtnList")), row.toInt(2));
        const bool isRepeated = row.toInt(2) != exitSpot && !result.emplace(id, row).second;
        EXPECT_FALSE(isRepeated) << id;
    }
    return result;
}

/// Every NPC that a player ever sees, with the main-task stage from which it shows.
inline std::map<int, int> firstStageOfNpcs() {
    std::map<int, int> stages;
    for (const int spot : {1, 2, 5, 6, 9, 10, 11})
        stages[npcId(baseMap, spot)] = 0;
    for (const auto& row : rows("HideNpc"))
        for (const int id : npcsAt(row, 1))
            stages.emplace(id, row.toInt(0));
    return stages;
}

} // namespace velbor::shipped
