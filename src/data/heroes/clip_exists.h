#pragma once

#include <QString>

#include <functional>

namespace velbor {

/// Tells whether the loaded animation files hold a clip class of that name. The tables know clips by name only.
using ClipExists = std::function<bool(const QString& name)>;

} // namespace velbor
