#pragma once

// What every test includes: GoogleTest, its matchers, and readable output for our types.

#include "core/markup.h"
#include "core/value.h"
#include "tests/support/clean_start.h"

#include <QPointF>
#include <QRectF>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    PrintTo(QPointF{point}, out);
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace velbor {

using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::IsEmpty,
    testing::Not, testing::SizeIs, testing::UnorderedElementsAre;

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.toJson().toStdString();
}

inline void PrintTo(const Markup& markup, std::ostream* out) {
    *out << markup.source().toStdString();
}

/// A value written as JSON: `json(R"({"id": 7})")`.
inline Value json(std::string_view text) {
    const auto value = Value::parse(text);
    EXPECT_TRUE(value) << "Not JSON: " << text;
    return value.value_or(Value{});
}

/// Matches a QString that holds the given text.
MATCHER_P(HasText, part, "") {
    return arg.contains(part);
}

} // namespace velbor
