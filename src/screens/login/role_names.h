#pragma once

#include <QString>

namespace velbor {

enum class Gender { male, female };

namespace CreatePlayerName {

/// A random surname and given name.
QString getPlayerName(Gender gender = Gender::male);

} // namespace CreatePlayerName

/// The most that a name may weigh. A Chinese character weighs 2, a letter or a digit 1.
inline constexpr int heaviestRoleName = 8;

/// The longest start of a name that is not too heavy.
QString cutToRoleName(const QString& name);

} // namespace velbor
