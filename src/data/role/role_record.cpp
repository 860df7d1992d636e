/*
 * Decides whether a reply holds a role that the game can be entered with, before its members are
 * read into the role's data. The id and the name are required. The other members are checked for
 * type only where they are present, so a short reply passes and a malformed one does not.
 */
#include "data/role/role_record.h"

#include "data/wire_name.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velbor {
namespace {

bool isList(const Value& value) {
    return value.isArray();
}

// The building block for optional members: absent passes, present with the wrong type fails.
bool isAbsentOr(const Value& value, bool (*isOfType)(const Value&)) {
    return !value.isPresent() || isOfType(value);
}

bool isListOfNumbers(const Value& value) {
    return value.isArray() && std::ranges::all_of(value.items(), isWholeNumber);
}

} // namespace

bool isWholeNumber(const Value& value) {
    if (value.isNumber())
        return std::isfinite(value.toNumber()) && std::trunc(value.toNumber()) == value.toNumber();
    bool ok = false;
    // " 42 " passes; "4.5", empty text and a number too large for 64 bits fail.
    if (value.isText())
        value.toString().trimmed().toLongLong(&ok);
    return ok;
}

bool isRoleRecord(const Value& record) {
    const Value uid = record["uid"];
    // Compared as 64 bits, so an id above the range of int is refused here rather than cut down
    // when `toInt` reads it.
    if (!record.isObject() || !isWholeNumber(uid) || uid.toInt64() <= 0 || uid.toInt64() > INT32_MAX)
        return false;
    // A name of digits alone may come as a number.
    const Value name = record["name"];
    if (!(name.isText() || name.isNumber()) || name.toString().trimmed().isEmpty() ||
        name.toString().size() > longestName)
        return false;
    for (const char* key : {"shape", "level", "YY", "LJ", "TB", "VIP", "cz", "cidx"})
        if (!isAbsentOr(record[key], isWholeNumber))
            return false;
    // The server's time is read as a floating-point number, so a fraction is allowed here.
    if (!isAbsentOr(record["t"], [](const Value& value) { return value.isNumber() || isWholeNumber(value); }))
        return false;
    if (!isAbsentOr(record["bag"], isListOfNumbers) || !isAbsentOr(record["zunt"], isList))
        return false;
    const Value att = record["att"];
    // The attributes may be missing altogether, but must be an object when they are there.
    if (!att.isPresent())
        return true;
    if (!att.isObject())
        return false;
    for (const char* key : {"ZG", "Xdl", "XdlMax", "JX", "cid", "Exp", "ExpMax", "TL", "OFP", "on"})
        if (!isAbsentOr(att[key], isWholeNumber))
            return false;
    return isAbsentOr(att["JT"], [](const Value& value) { return value.isText() || value.isNumber(); }) &&
           isAbsentOr(att["power"], isListOfNumbers);
}

} // namespace velbor
