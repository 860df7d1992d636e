#pragma once

#include <QString>

/// The filter of forbidden words in what players write. Matching is exact, and ignores word boundaries.
namespace velbor::ChickLeachString {

/// Whether the text holds a sensitive (mingan) word.
bool isHitMinGan(const QString& textValue);

/// The text with a star for each character of a forbidden word.
QString getMatchString(QString textValue);

} // namespace velbor::ChickLeachString
