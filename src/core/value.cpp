/*
 * Wraps a Boost JSON document in a value that can be read without checks and copied cheaply.
 * Copies and parts share one document through a counted pointer, and a null pointer is the absent
 * value. Readers test the kind before they touch the document, so a mismatch gives an absent value
 * or a default. Writers first go through editable, which makes a private copy if the document is
 * shared; this is what keeps copies independent.
 */
#include "core/value.h"

#include "core/text.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace velbor {
namespace {

namespace bj = boost::json;

// 2 to the power of 53. Up to here a double holds every whole number exactly, so nothing is lost
// on the way to an integer.
constexpr double largestExactInteger = 9007199254740992.0;

QString textOf(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bj::value numberJson(double number) {
    // JSON has no notation for infinity or not-a-number, so both become null.
    if (!std::isfinite(number))
        return nullptr;
    if (number == std::trunc(number) && std::abs(number) <= largestExactInteger)
        return static_cast<std::int64_t>(number);
    return number;
}

/// Boost writes the double 5 as 5E0, which a server reads as a fraction.
void makeWholeNumbersIntegers(bj::value& json) {
    if (json.is_double())
        json = numberJson(json.get_double());
    else if (json.is_array())
        std::ranges::for_each(json.get_array(), makeWholeNumbersIntegers);
    else if (json.is_object())
        for (auto& member : json.get_object())
            makeWholeNumbersIntegers(member.value());
}

/// Replaces invalid UTF-8 and escapes of lone surrogates, either of which a player can get into a chat line.
QByteArray withSoundCharacters(std::string_view json) {
    // Escaped backslashes and whole pairs are skipped over.
    static const QRegularExpression loneSurrogate{
        R"((?:\\\\|\\ud[89ab]\w\w\\ud[c-f]\w\w)(*SKIP)(*FAIL)|\\ud[89a-f]\w\w)",
        QRegularExpression::CaseInsensitiveOption};
    return textOf(json).replace(loneSurrogate, QString{QChar::ReplacementCharacter}).toUtf8();
}

// Unlike toNumber, this keeps text that is no number apart from 0, so that "abc" does not equal 0.
std::optional<double> numberIn(const Value& value) {
    if (value.isNumber() || value.isBool())
        return value.toNumber();
    bool isNumeric = false;
    const double number = value.toString().trimmed().toDouble(&isNumeric);
    return isNumeric ? std::optional{number} : std::nullopt;
}

} // namespace

Value::Value(std::nullptr_t) : Value(holding(nullptr)) {}
Value::Value(bool flag) : Value(holding(flag)) {}
Value::Value(double number) : Value(holding(numberJson(number))) {}
Value::Value(const char* text) : Value(holding(text)) {}
Value::Value(const QString& text) : Value(holding(bj::string{text.toStdString()})) {}

Value Value::integer(std::int64_t number) {
    return holding(number);
}

Value Value::holding(Json&& json) {
    Value result;
    result.json = std::make_shared<Json>(std::move(json));
    return result;
}

Value Value::object(std::initializer_list<Member> members) {
    Value result = holding(bj::object{});
    for (const auto& [key, value] : members)
        result.set(key, value);
    return result;
}

Value Value::array(std::initializer_list<Value> items) {
    Value result = holding(bj::array{});
    for (const auto& item : items)
        result.append(item);
    return result;
}

std::optional<Value> Value::parse(std::string_view json) {
    bj::error_code error;
    Json parsed = bj::parse(json, error);
    // Repair is tried only after a failure, which spares well-formed text the extra pass. The
    // second parse then sets the error anew and decides the result.
    if (error)
        parsed = bj::parse(withSoundCharacters(json).toStdString(), error);
    return error ? std::nullopt : std::optional{holding(std::move(parsed))};
}

QByteArray Value::toJson() const {
    // A deep copy, because the conversion rewrites numbers in place and other values may share
    // this document.
    Json copy = json ? *json : Json{};
    makeWholeNumbersIntegers(copy);
    return QByteArray::fromStdString(bj::serialize(copy));
}

bool Value::isPresent() const {
    return json && !json->is_null();
}

bool Value::isBool() const {
    return json && json->is_bool();
}

bool Value::isNumber() const {
    return json && json->is_number();
}

bool Value::isText() const {
    return json && json->is_string();
}

bool Value::isArray() const {
    return json && json->is_array();
}

bool Value::isObject() const {
    return json && json->is_object();
}

Value Value::alone() const {
    // A part normally keeps its whole document in memory; copying it into a document of its own
    // ends that.
    return json ? holding(Json(*json)) : Value{};
}

Value Value::child(const Json* part) const {
    Value result;
    // This pointer aims at the part but shares ownership of the whole document, so the part stays
    // valid after its parent value is gone. Casting const away relies on every change going
    // through editable, which copies while anyone else holds the document.
    if (part)
        result.json = {json, const_cast<Json*>(part)};
    return result;
}

Value Value::member(std::string_view key) const {
    return child(isObject() ? json->get_object().if_contains(key) : nullptr);
}

Value Value::item(std::int64_t index) const {
    if (isObject())
        return member(std::to_string(index));
    return child(isArray() && index >= 0 ? json->get_array().if_contains(static_cast<std::size_t>(index)) : nullptr);
}

int Value::size() const {
    return static_cast<int>(isArray() ? json->get_array().size() : isObject() ? json->get_object().size() : 0);
}

std::vector<Value> Value::items() const {
    std::vector<Value> result;
    result.reserve(size());
    if (isArray())
        for (const auto& item : json->get_array())
            result.push_back(child(&item));
    else if (isObject())
        for (const auto& member : json->get_object())
            result.push_back(child(&member.value()));
    return result;
}

std::vector<Value::Member> Value::members() const {
    std::vector<Member> result;
    if (isObject())
        for (const auto& member : json->get_object())
            result.push_back({textOf(member.key()), child(&member.value())});
    else
        for (const auto& item : items())
            result.push_back({str(result.size()), item});
    return result;
}

int Value::toInt() const {
    return truncated(toNumber());
}

std::int64_t Value::toInt64() const {
    // Returned directly, since a double would lose digits above 2 to the power of 53:
    // 9007199254740993 would come out as 9007199254740992.
    if (json && json->is_int64())
        return json->get_int64();
    return static_cast<std::int64_t>(std::clamp(toNumber(), -largestExactInteger, largestExactInteger));
}

double Value::toNumber() const {
    if (isNumber()) {
        const double number = json->to_number<double>();
        return std::isfinite(number) ? number : 0;
    }
    return isBool() ? json->get_bool() : isText() ? velbor::toNumber(toString()) : 0;
}

bool Value::toBool() const {
    // Text counts by its length alone, so "0" is true. An empty array or object is true as well.
    if (isText())
        return !json->get_string().empty();
    return isArray() || isObject() || toNumber() != 0;
}

QString Value::toString() const {
    if (isText())
        return textOf(json->get_string());
    if (isBool())
        return json->get_bool() ? "true" : "false";
    // A 64-bit integer skips the double, so that a long id keeps all its digits. The double 2.0 is
    // written as "2".
    if (isNumber())
        return json->is_int64() ? str(json->get_int64()) : str(toNumber());
    return {};
}

Value::Json& Value::editable() {
    // A count of 1 means that nobody else sees the document, so it may be changed in place. A
    // higher count calls for a copy, and 0, the absent value, for a new null document. A reference
    // got from here must not outlive a change of the pointer.
    if (json.use_count() != 1)
        json = json ? std::make_shared<Json>(*json) : std::make_shared<Json>();
    return *json;
}

Value& Value::set(const QString& key, const Value& value) {
    // Copied before editable runs, since the value may be this very object or a part of it, and
    // the change below could otherwise alter or destroy what is being added.
    Json added = value.json ? *value.json : Json{};
    Json& target = editable();
    (target.is_object() ? target.get_object() : target.emplace_object())[key.toStdString()] = std::move(added);
    return *this;
}

Value& Value::append(const Value& value) {
    // Copied first for the same reason as in set: a list may be appended to itself.
    Json added = value.json ? *value.json : Json{};
    Json& target = editable();
    (target.is_array() ? target.get_array() : target.emplace_array()).push_back(std::move(added));
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (!isPresent() || !other.isPresent())
        return isPresent() == other.isPresent();
    // Two texts compare by their characters, so "1" and "1.0" differ, although each of them equals
    // the number 1. An array or object never equals a plain value.
    if (json->is_structured() || other.json->is_structured() || (isText() && other.isText()))
        return *json == *other.json;
    const auto number = numberIn(*this);
    // Two values that are both no number must not match here by both being empty, hence the test
    // of the first.
    return number && number == numberIn(other);
}

} // namespace velbor
