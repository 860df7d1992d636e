#pragma once

#include "core/text.h"
#include "core/value.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

// What the data classes share for building and searching their lists.
namespace velbor {

/// The first record whose field equals the key, or null: `findBy(items, &ItemInfo::id, 7)`.
template <class Records, class Field, class Key>
auto* findBy(Records& records, Field field, const Key& key) {
    const auto found = std::ranges::find(records, key, field);
    return found == std::ranges::end(records) ? nullptr : std::to_address(found);
}

/// Replaces the first record that has the same value in that field, or else appends the new one.
template <class Record, class Field>
void storeBy(std::vector<Record>& records, Field field, Record record) {
    if (auto* held = findBy(records, field, std::invoke(field, record)))
        *held = std::move(record);
    else
        records.push_back(std::move(record));
}

/// One record for each of a sheet's rows or a reply's items, made by `read`.
template <class Rows, class Read>
auto recordsOf(const Rows& rows, Read read) {
    std::vector<decltype(read(*rows.begin()))> records;
    for (const auto& row : rows)
        records.push_back(read(row));
    return records;
}

/// A sum that stays within the range of an int, whatever numbers the server sent.
inline int clampedSum(int value, double change) {
    return truncated(value + change);
}

} // namespace velbor
