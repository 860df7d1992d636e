#pragma once

#include "core/signal.h"

#include <QString>

namespace velbor {

/// Writes a line of debug output. Never give it a cookie, a session id, a key or a password.
void trace(const QString& line);

/// Traces that a picture, clip, text or other piece of our own content is missing or broken. The game carries on
/// without it; a test fails.
void traceContentFault(const QString& line);

/// Every traced line. While nobody listens, lines go to the standard error stream.
Signal<QString>& traced();
Signal<QString>& contentFaulted();

} // namespace velbor
