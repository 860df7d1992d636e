#pragma once

#include "core/owner.h"

#include <QString>

#include <functional>

namespace velbor {

/// Asks the player, on a file that the login cannot do without, to try again or to go back to the login screen.
Lifeline offerRetryOrLeave(const QString& content, const Owner& owner, std::function<void()> retry);

} // namespace velbor
