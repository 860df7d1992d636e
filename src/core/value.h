#pragma once

#include "core/observable.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace boost::json {
class value;
}

namespace velbor {

/// A JSON value, and the only way to read a reply. It never throws and never reads out of bounds: a missing member
/// or index is an absent value, which reads as 0, "" or empty. Copies are cheap and independent.
///
/// Build with `Value::object({{"id", 7}, {"at", Value::array({1, 2})}})`.
class Value {
public:
    struct Member;

    /// The absent value.
    Value() = default;
    Value(std::nullptr_t);
    Value(bool flag);
    Value(double number);
    Value(const char* text);
    Value(const QString& text);
    template <std::integral T>
    Value(T number) : Value(integer(static_cast<std::int64_t>(number))) {}
    template <class T>
    Value(const Observable<T>& field) : Value(field.value()) {}

    static Value object(std::initializer_list<Member> members = {});
    static Value array(std::initializer_list<Value> items = {});
    template <class Range>
    static Value arrayOf(const Range& items) {
        Value result = array();
        for (const auto& item : items)
            result.append(item);
        return result;
    }

    /// Nothing when the UTF-8 text is not JSON. Broken characters inside strings become U+FFFD.
    static std::optional<Value> parse(std::string_view json);
    /// Compact UTF-8 JSON. Whole numbers are written as integers, the absent value as null.
    QByteArray toJson() const;
    /// A copy of this value alone, which keeps nothing of the document that it is a part of.
    Value alone() const;

    /// Neither absent nor null.
    bool isPresent() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    /// Whether an object has that member, even a null one.
    bool has(const char* key) const { return (*this)[key].json != nullptr; }
    Value operator[](const char* key) const { return member(key); }
    Value operator[](const QString& key) const { return member(key.toStdString()); }
    /// An array's item, or an object's member whose key is that number.
    template <std::integral T>
    Value operator[](T index) const {
        return item(static_cast<std::int64_t>(index));
    }

    /// The number of an array's items or an object's members; 0 for anything else.
    int size() const;
    /// An array's items, or the values of an object's members.
    std::vector<Value> items() const;
    /// An object's members in wire order, or an array's items with their indices as keys.
    std::vector<Member> members() const;

    /// Numbers, numeric text and booleans convert; anything else is 0. Integers are cut off and held within range.
    int toInt() const;
    std::int64_t toInt64() const;
    double toNumber() const;
    /// False for absent, null, false, 0 and "".
    bool toBool() const;
    /// Text as it stands, numbers and booleans written out; anything else is "".
    QString toString() const;

    /// Sets a member; anything but an object first becomes an empty one.
    Value& set(const QString& key, const Value& value);
    /// Adds an item; anything but an array first becomes an empty one.
    Value& append(const Value& value);

    /// Numbers, numeric text and booleans compare as numbers, so "1" equals 1. Absent equals only absent and null.
    bool operator==(const Value& other) const;

private:
    using Json = boost::json::value;

    static Value integer(std::int64_t number);
    static Value holding(Json&& json);
    Value child(const Json* part) const;
    Value member(std::string_view key) const;
    Value item(std::int64_t index) const;
    Json& editable();

    std::shared_ptr<Json> json;
};

struct Value::Member {
    QString key;
    Value value;
};

} // namespace velbor
