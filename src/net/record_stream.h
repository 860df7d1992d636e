#pragma once

#include "core/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace velbor {

/// Cuts the server's records, each a JSON object in round brackets, out of a stream of bytes. It works on bytes, so a
/// character split between two arrivals comes out whole, and it goes on where it stopped, so the cost is linear however
/// the stream is split. What is no record is traced and dropped.
class RecordStream {
public:
    void append(std::string_view bytes);
    /// The next complete record's envelope.
    std::optional<Value> next();
    /// The number of bytes that `next` has not yet given out or dropped.
    std::size_t pendingSize() const { return buffer.size() - start; }

private:
    enum class Place { betweenRecords, inRecord, inString };

    bool findRecordStart();
    bool findRecordEnd();
    bool skipString();
    bool isBehind(std::string_view text) const;
    void dropUpTo(std::size_t position);

    std::string buffer;
    /// Where the unfinished record begins.
    std::size_t start = 0;
    /// The first byte that is not yet scanned. Behind a backslash it may lie one past the buffer's end.
    std::size_t cursor = 0;
    Place place = Place::betweenRecords;
};

} // namespace velbor
