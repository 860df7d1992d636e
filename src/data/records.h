#pragma once

#include "core/text.h"
#include "core/value.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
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

/// Takes the first record whose field equals `key` out of the list.
template <class Record, class Field, class Key>
std::optional<Record> takeBy(std::vector<Record>& records, Field field, const Key& key) {
    const auto found = std::ranges::find(records, key, field);
    if (found == records.end())
        return std::nullopt;
    Record taken = std::move(*found);
    records.erase(found);
    return taken;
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
    std::vector<std::decay_t<decltype(read(*rows.begin()))>> records;
    for (const auto& row : rows)
        records.push_back(read(row));
    return records;
}

/// A record that has read itself from a row with its `init`.
template <class Record>
Record recordOf(const Value& row) {
    Record record;
    record.init(row);
    return record;
}

/// One such record for each row of a list.
template <class Record>
std::vector<Record> recordsOf(const Value& rows) {
    return recordsOf(rows.items(), recordOf<Record>);
}

inline std::vector<int> intsOf(const Value& list) {
    return recordsOf(list.items(), std::mem_fn(&Value::toInt));
}

/// A sum that stays within the range of an int, whatever numbers the server sent.
inline int clampedSum(int value, double change) {
    return truncated(value + change);
}

} // namespace velbor
