#pragma once

// All that a screen or a receiver needs of the game connection.

#include "core/owner.h"
#include "core/value.h"
#include "net/message_ids.h"

#include <functional>

namespace velbor {

using MessageHandler = std::function<void(const Value& content)>;

/// Makes `handler` the one that gets the messages of `id`, in place of any earlier one, which is not called again. When
/// its owner ends, the id has no handler until another is registered. An empty handler is ignored.
void onMessage(const Owner& owner, int id, MessageHandler handler);

/// Sends a request, or keeps it for the next connection. Most requests have a named sender in net/requests/.
void sendMessage(int id, const Value& content = Value::object());

} // namespace velbor
