#include "net/record_stream.h"

#include "core/text.h"
#include "core/trace.h"

#include <algorithm>
#include <cctype>

namespace velbor {
namespace {

constexpr char PAK_IDENT_BEGIN = '(';
constexpr std::string_view PAK_IDENT_END = "})";
/// What stands before the quote of a record's first key.
constexpr std::string_view recordOpening = "({";

/// The place of the first wanted byte at or behind `from`; not inside the text when there is none.
template <char... wanted>
std::size_t findAny(std::string_view text, std::size_t from) {
    while (from < text.size() && ((text[from] != wanted) && ...))
        ++from;
    return from;
}

} // namespace

void RecordStream::append(std::string_view bytes) {
    buffer.erase(0, start);
    cursor -= std::exchange(start, 0);
    buffer += bytes;
}

std::optional<Value> RecordStream::next() {
    while (findRecordStart() && findRecordEnd()) {
        place = Place::betweenRecords;
        if (auto envelope = Value::parse(std::string_view{buffer}.substr(start + 1, cursor - start - 2))) {
            start = cursor;
            return envelope;
        }
        dropUpTo(cursor);
    }
    return std::nullopt;
}

bool RecordStream::findRecordStart() {
    if (place != Place::betweenRecords)
        return true;
    cursor = std::min(buffer.find(PAK_IDENT_BEGIN, cursor), buffer.size());
    dropUpTo(cursor);
    if (cursor == buffer.size())
        return false;
    ++cursor;
    place = Place::inRecord;
    return true;
}

/// Moves the cursor behind the first "})" that is outside a string.
bool RecordStream::findRecordEnd() {
    while (place == Place::inRecord || skipString()) {
        cursor = findAny<'"', '(', ')'>(buffer, cursor);
        if (cursor == buffer.size())
            return false;
        const char byte = buffer[cursor++];
        if (byte == '"')
            place = Place::inString;
        else if (byte == PAK_IDENT_BEGIN) // No JSON has one here: the record broke off, and the next begins.
            dropUpTo(cursor - 1);
        else if (isBehind(PAK_IDENT_END))
            return true;
    }
    return false;
}

/// Moves the cursor behind the string's closing quote.
inline bool RecordStream::skipString() {
    while ((cursor = findAny<'"', '\\'>(buffer, cursor)) < buffer.size()) {
        if (buffer[cursor] == '\\') {
            cursor += 2;
            continue;
        }
        // A record that lost a quote would turn all later ones inside out. It gives itself away when a string seems
        // to end at the first key of the next record: in JSON no letter follows a closing quote.
        if (isBehind(recordOpening)) {
            if (cursor + 1 == buffer.size())
                return false;
            if (std::isalpha(static_cast<unsigned char>(buffer[cursor + 1]))) {
                dropUpTo(cursor++ - recordOpening.size());
                continue;
            }
        }
        ++cursor;
        place = Place::inRecord;
        return true;
    }
    return false;
}

inline bool RecordStream::isBehind(std::string_view text) const {
    return std::string_view{buffer.data(), cursor}.ends_with(text);
}

void RecordStream::dropUpTo(std::size_t position) {
    // Only the size is traced: the bytes may hold a cookie.
    if (position > start)
        trace("Dropped " + str(position - start) + " bytes from the server that are no record");
    start = position;
}

} // namespace velbor
